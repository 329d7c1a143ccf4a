#pragma once
// Carves a maze level without a map: straight corridors grown depth-first
// from (1, 1), each new one turning by a right angle at the end of the last,
// so that the sliding ball stops at every corridor end. Marks up to three
// corridor ends for gems.
#include "games/maze_paint/levels/TileDataArray.h"

#include "helpers/EDirection.h"

#include "engine/core/Random.h"

#include <memory>
#include <vector>

namespace maze_paint {

class GridGenerator {
public:
    // Directions in the order of the swipe directions.
    enum Direction { Up = 0, Down = 1, Right = 2, Left = 3 };

    class Field {
    public:
        explicit Field(TileDataArray& tiles) : Tiles(tiles), _width(tiles.Width()), _height(tiles.Height()) {}
        bool GetTileData(const TileData& start, Direction direction, int length, TileData& res) const;
        bool IsTileBlocked(const TileData& start, Direction direction) const;
        bool IsSafeTileMovement(const TileData& start, Direction originalDirection) const;
        bool PointInsideField(int x, int y) const;
        bool IsFreeTile(int x, int y) const;
        TileData& GetCell(int x, int y) { return Tiles.At(x, y); }

        TileDataArray& Tiles;

    private:
        int _width, _height;
    };

    class Edge;

    class Node {
    public:
        Node(const TileData& tileData, Field* field) : tileData(tileData), _field(field) {}
        int X() const { return tileData.xPos; }
        int Y() const { return tileData.yPos; }
        bool SamePosition(const Node& other) const { return X() == other.X() && Y() == other.Y(); }

        TileData tileData;
        Field* _field;
        std::vector<Edge*> myEdges;
    };

    class Edge {
    public:
        // Registers itself with both nodes.
        Edge(Node* node1, Node* node2, Field* field);
        bool Contains(const Node& node) const;
        bool Contains(const Edge& edge) const;
        bool ContainsBlockNodes(const Edge& e) const;
        // The same as Contains(endNode), whatever the direction; nothing calls it.
        bool ContainsNodeByDirection(const Node& endNode, helpers::EDirection direction) const {
            return Contains(endNode);
        }
        bool HasPathTo(const Edge& anotherEdge) const;
        void Destroy();
        bool SameNodes(const Edge& other) const;

        Node* Node1;
        Node* Node2;
        bool IsHorizontal;
        int xMin, xMax, yMin, yMax;
        Node blockNode1, blockNode2;
        Field* _field;

    private:
        static bool HasPathTo(const Edge* startEdge, const Edge& targetEdge, std::vector<const Edge*>& checkedEdges);
    };

    void Generate(int seed, int minLength, int normalLength, int maxLength, int targetEdges, TileDataArray& tileDatas);

    int EdgesLeft() const { return _targetEdges - static_cast<int>(_allEdges.size()); }
    const std::vector<Node*>& AllNodes() const { return _allNodes; }
    const std::vector<Edge*>& AllEdges() const { return _allEdges; }
    int EdgeTries() const { return _edgeTries; }

    static Direction GetOppositeDirection(Direction direction);
    static bool IsHorizontal(Direction direction);

private:
    Direction GetRandomDirection();
    Node* NewNode(const TileData& tileData);
    void CreateEdges(Node* node);
    bool TryCreateEdge(Node* start, Direction d, int length);
    void SaveEdge(Edge* edge);
    void CreateGems();

    int _minLength = 0, _maxLength = 0, _targetEdges = 0;
    std::unique_ptr<Field> _field;
    std::vector<Node*> _allNodes;
    std::vector<Edge*> _allEdges;
    engine::Random _randomizer;
    int _edgeTries = 0;
    // Every node and edge made by the current generation.
    std::vector<std::unique_ptr<Node>> nodeStore;
    std::vector<std::unique_ptr<Edge>> edgeStore;
};

} // namespace maze_paint
