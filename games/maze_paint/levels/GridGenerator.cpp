/*
 * Carves a maze of straight corridors into a tile array and puts gems on some corridor ends.
 * Generate resets all state, seeds the randomizer and starts from cell (1, 1). CreateEdges and
 * TryCreateEdge then call each other: each accepted corridor is opened in the field and continued
 * from its far end before its caller goes on. Nodes are corridor ends and edges the corridors
 * between them; both are owned by the stores and linked by raw pointers.
 */
#include "games/maze_paint/levels/GridGenerator.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace maze_paint {
namespace {

void Step(GridGenerator::Direction direction, int length, int& x, int& y) {
    switch (direction) {
    case GridGenerator::Up:
        y += length;
        break;
    case GridGenerator::Down:
        y -= length;
        break;
    case GridGenerator::Right:
        x += length;
        break;
    case GridGenerator::Left:
        x -= length;
        break;
    }
}

constexpr GridGenerator::Direction ALL_DIRECTIONS[] = {GridGenerator::Up, GridGenerator::Down, GridGenerator::Right,
                                                       GridGenerator::Left};

} // namespace

// The outermost ring of cells is left out, so it stays wall: in an 8 x 8 field, x and y run from 1
// to 6.
bool GridGenerator::Field::PointInsideField(int x, int y) const {
    return x >= 1 && x <= _width - 2 && y >= 1 && y <= _height - 2;
}

bool GridGenerator::Field::IsFreeTile(int x, int y) const {
    return PointInsideField(x, y) && Tiles.At(x, y).IsFree;
}

bool GridGenerator::Field::GetTileData(const TileData& start, Direction direction, int length, TileData& res) const {
    int x = start.xPos, y = start.yPos;
    Step(direction, length, x, y);
    if (!PointInsideField(x, y)) {
        res = TileData();
        return false;
    }
    res = Tiles.At(x, y);
    return true;
}

// The outer ring counts as blocked, just like a wall.
bool GridGenerator::Field::IsTileBlocked(const TileData& start, Direction direction) const {
    TileData neighbour;
    return !GetTileData(start, direction, 1, neighbour) || !neighbour.IsFree;
}

// True when the cell has no open neighbour except possibly on the side given, which is the side a
// new corridor arrives from.
bool GridGenerator::Field::IsSafeTileMovement(const TileData& start, Direction originalDirection) const {
    for (Direction d : ALL_DIRECTIONS)
        if (d != originalDirection && !IsTileBlocked(start, d))
            return false;
    return true;
}

// The block nodes are the cells just past each end, the walls that stop a slide there: a
// horizontal corridor from x 2 to 5 at y 3 has them at (1, 3) and (6, 3). The constructor also
// links the edge into both nodes, so an edge that is turned down must be unlinked with Destroy.
GridGenerator::Edge::Edge(Node* node1, Node* node2, Field* field)
    : Node1(node1), Node2(node2), IsHorizontal(node1->Y() == node2->Y()), xMin(std::min(node1->X(), node2->X())),
      xMax(std::max(node1->X(), node2->X())), yMin(std::min(node1->Y(), node2->Y())),
      yMax(std::max(node1->Y(), node2->Y())),
      blockNode1(IsHorizontal ? TileData(xMin - 1, yMin) : TileData(xMin, yMin - 1), field),
      blockNode2(IsHorizontal ? TileData(xMax + 1, yMin) : TileData(xMin, yMax + 1), field), _field(field) {
    node1->myEdges.push_back(this);
    node2->myEdges.push_back(this);
}

bool GridGenerator::Edge::Contains(const Node& node) const {
    if (IsHorizontal)
        return node.Y() == yMin && node.X() >= xMin && node.X() <= xMax;
    return node.X() == xMin && node.Y() >= yMin && node.Y() <= yMax;
}

// True only if the other corridor lies wholly within this one; a partial overlap does not count.
bool GridGenerator::Edge::Contains(const Edge& edge) const {
    if (edge.IsHorizontal != IsHorizontal)
        return false;
    if (IsHorizontal)
        return edge.yMin == yMin && edge.xMin >= xMin && edge.xMax <= xMax;
    return edge.xMin == xMin && edge.yMin >= yMin && edge.yMax <= yMax;
}

// Tells whether this corridor would run through a wall that ends a slide in `e`; opening that cell
// would let the slide carry on.
bool GridGenerator::Edge::ContainsBlockNodes(const Edge& e) const {
    return Contains(e.blockNode1) || Contains(e.blockNode2);
}

bool GridGenerator::Edge::HasPathTo(const Edge& anotherEdge) const {
    std::vector<const Edge*> checked;
    return HasPathTo(this, anotherEdge, checked);
}

// Searches depth first from corridor to corridor through shared nodes. The target is reached once
// an end of the current corridor lies anywhere on it, not just at its ends. The checked list is
// shared by all branches, which keeps loops in the maze from recursing forever.
bool GridGenerator::Edge::HasPathTo(const Edge* startEdge, const Edge& targetEdge,
                                    std::vector<const Edge*>& checkedEdges) {
    if (targetEdge.Contains(*startEdge->Node1) || targetEdge.Contains(*startEdge->Node2))
        return true;
    checkedEdges.push_back(startEdge);
    for (const Node* node : {startEdge->Node1, startEdge->Node2})
        for (const Edge* next : node->myEdges)
            if (std::find(checkedEdges.begin(), checkedEdges.end(), next) == checkedEdges.end() &&
                HasPathTo(next, targetEdge, checkedEdges))
                return true;
    return false;
}

// Only unlinks the edge from its nodes; the object stays in edgeStore until the next Generate.
void GridGenerator::Edge::Destroy() {
    for (Node* node : {Node1, Node2})
        std::erase(node->myEdges, this);
}

bool GridGenerator::Edge::SameNodes(const Edge& other) const {
    return (Node1 == other.Node1 && Node2 == other.Node2) || (Node1 == other.Node2 && Node2 == other.Node1);
}

GridGenerator::Direction GridGenerator::GetOppositeDirection(Direction direction) {
    switch (direction) {
    case Up:
        return Down;
    case Down:
        return Up;
    case Right:
        return Left;
    case Left:
        return Right;
    }
    throw std::invalid_argument("direction");
}

bool GridGenerator::IsHorizontal(Direction direction) {
    switch (direction) {
    case Right:
    case Left:
        return true;
    case Up:
    case Down:
        return false;
    }
    throw std::invalid_argument("direction");
}

GridGenerator::Direction GridGenerator::GetRandomDirection() {
    return static_cast<Direction>(_randomizer.NextRange(0, 4));
}

// Each node is allocated on its own, so the pointers held by edges and lists stay valid when the
// store grows.
GridGenerator::Node* GridGenerator::NewNode(const TileData& tileData) {
    nodeStore.push_back(std::make_unique<Node>(tileData, _field.get()));
    return nodeStore.back().get();
}

void GridGenerator::Generate(int seed, int minLength, int normalLength, int maxLength, int targetEdges,
                             TileDataArray& tileDatas) {
    _edgeTries = 0;
    _allEdges.clear();
    _allNodes.clear();
    edgeStore.clear();
    nodeStore.clear();
    _field = std::make_unique<Field>(tileDatas);
    _minLength = minLength;
    _maxLength = maxLength;
    _targetEdges = targetEdges;
    if (tileDatas.Width() < 2 || tileDatas.Height() < 2)
        return; // no cell (1, 1) to start from
    Node* start = NewNode(tileDatas.At(1, 1));
    // Seeded before the first draw, so the corridors and gems depend on this seed and not on where
    // an earlier run stopped.
    _randomizer.Reseed(seed);
    CreateEdges(start);
    CreateGems();
}

// A node without edges gets a random direction, and one with a single edge turns at right angles
// to it. The start node can therefore grow two arms, while a corridor's far end gets one, since
// its second round finds two edges and returns. The budget is checked again each round because the
// nested calls draw on it too.
void GridGenerator::CreateEdges(Node* node) {
    for (int iteration = 0; iteration < 2 && EdgesLeft() > 0; ++iteration) {
        Direction direction;
        if (node->myEdges.size() == 1) {
            bool coin = _randomizer.NextRange(0, 100) >= 50;
            if (node->myEdges.front()->IsHorizontal)
                direction = coin ? Down : Up;
            else
                direction = coin ? Left : Right;
        } else if (node->myEdges.empty()) {
            direction = GetRandomDirection();
        } else {
            return;
        }
        int length = _randomizer.NextRange(_minLength, _maxLength);
        bool made = false;
        // Tries the drawn length first, then shorter ones, then the same lengths the opposite way:
        // with a minimum of 2 and a draw of 5, that is 5, 4, 3, 2 on each side.
        for (int l = length; l >= _minLength && !made; --l)
            made = TryCreateEdge(node, direction, l);
        for (int l = length; l >= _minLength && !made; --l)
            made = TryCreateEdge(node, GetOppositeDirection(direction), l);
    }
}

bool GridGenerator::TryCreateEdge(Node* start, Direction d, int length) {
    TileData endCell;
    if (!_field->GetTileData(start->tileData, d, length, endCell))
        return false;
    if (!_field->IsSafeTileMovement(endCell, GetOppositeDirection(d)))
        return false;
    Node* endNode = NewNode(endCell);
    // A corridor may cross others, but it may not end on one.
    for (const Edge* e : _allEdges)
        if (e->Contains(*endNode))
            return false;
    ++_edgeTries;
    edgeStore.push_back(std::make_unique<Edge>(start, endNode, _field.get()));
    Edge* edge = edgeStore.back().get();
    // The new corridor must connect to every earlier one, must not lie inside one, and must leave
    // the walls at their ends standing. Unlinking a rejected edge matters because CreateEdges
    // chooses its direction by the node's edge count.
    for (const Edge* e : _allEdges)
        if (!edge->HasPathTo(*e) || e->Contains(*edge) || edge->ContainsBlockNodes(*e)) {
            edge->Destroy();
            return false;
        }
    // Saved before going on from the far end, so the corridors made there are checked against this
    // one and its opened cells.
    SaveEdge(edge);
    CreateEdges(endNode);
    return true;
}

void GridGenerator::SaveEdge(Edge* edge) {
    if (std::any_of(_allEdges.begin(), _allEdges.end(), [edge](const Edge* e) { return e->SameNodes(*edge); }))
        engine::LogError("WTF");
    else
        _allEdges.push_back(edge);
    if (edge->IsHorizontal)
        for (int x = edge->xMin; x <= edge->xMax; ++x)
            _field->GetCell(x, edge->Node1->Y()).IsFree = true;
    else
        for (int y = edge->yMin; y <= edge->yMax; ++y)
            _field->GetCell(edge->Node1->X(), y).IsFree = true;
    // Separate nodes can share a position, so only the first is listed; no cell then gets a
    // greater chance of a gem.
    for (Node* node : {edge->Node1, edge->Node2})
        if (std::none_of(_allNodes.begin(), _allNodes.end(), [node](const Node* n) { return n->SamePosition(*node); }))
            _allNodes.push_back(node);
}

void GridGenerator::CreateGems() {
    int gems = 0;
    // The limit on picks ends the loop when there are fewer than three cells to fill: a single
    // corridor has two ends and gets at most two gems. Picking a cell that already has a gem uses
    // up a pick without counting.
    for (int pick = 0; pick < 100 && gems < 3; ++pick) {
        if (_allNodes.empty()) {
            engine::LogError("No corridor end to place a gem on");
            continue;
        }
        const Node* node = _allNodes[_randomizer.NextRange(0, static_cast<int>(_allNodes.size()))];
        TileData& cell = _field->GetCell(node->X(), node->Y());
        if (!cell.SpawnWithGem) {
            cell.SpawnWithGem = true;
            ++gems;
        }
    }
}

} // namespace maze_paint
