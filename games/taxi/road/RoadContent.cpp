/*
 * Builds the road parts of the taxi game in code, out of tinted blank sprites, trigger colliders
 * and child transforms: road pieces, crossings, lines, decorations and the last destination. One
 * table of runs decides whether a piece is a straight, a turn or a U-turn, and ShapeOf has to give
 * the same end points as the path nodes built from that table. The road and crossing lists are
 * indexed by number with null in the gaps, so a slot has to be tested before use. Crossings of one
 * list share their vehicle and train templates through SharedTemplates. The city and monument
 * tables at the end line up by index.
 */
#include "games/taxi/road/RoadContent.h"

#include "games/taxi/driving/CarSpawner.h"
#include "games/taxi/driving/CrossingControl.h"
#include "games/taxi/driving/DestroyAfterTime.h"
#include "games/taxi/driving/DrivingContent.h"
#include "games/taxi/driving/FollowPath.h"
#include "games/taxi/driving/LocationControl.h"
#include "games/taxi/driving/TrainSpwaner.h"
#include "games/taxi/road/DropLineControl.h"
#include "games/taxi/road/IndexControl.h"
#include "games/taxi/road/LastDestinationControl.h"
#include "games/taxi/road/PathPoints.h"
#include "games/taxi/road/PickUpLineControl.h"
#include "games/taxi/road/StartLineControl.h"
#include "games/taxi/road/TaxiWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace taxi {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

const Color ASPHALT{0.27f, 0.28f, 0.31f};
const Color STREET{0.22f, 0.23f, 0.26f};
const Color MARK{0.95f, 0.95f, 0.9f};

// Runs are numbered 0 up, 1 down, 2 to +x and 3 to -x, so opposite runs differ in the lowest bit
// alone. A pair holds the entry run, then the exit run: piece 4 is {0, 2}, entered upwards and
// left to +x. Pieces without a row here run straight up; EntryRun and ExitRun supply that 0.
const std::map<int, std::pair<int, int>>& Runs() {
    static const std::map<int, std::pair<int, int>> runs = {
        {1, {1, 1}},  {9, {1, 1}},  {2, {2, 2}},  {10, {2, 2}}, {3, {3, 3}},  {11, {3, 3}},
        {4, {0, 2}},  {5, {2, 0}},  {6, {3, 0}},  {7, {0, 3}},  {14, {0, 2}}, {16, {2, 1}},
        {17, {1, 0}}, {19, {1, 3}}, {21, {1, 2}}, {25, {0, 1}}, {27, {3, 1}},
    };
    return runs;
}

Vector3 RunVector(int run) {
    switch (run) {
    case 1:
        return {0.0f, -1.0f, 0.0f};
    case 2:
        return {1.0f, 0.0f, 0.0f};
    case 3:
        return {-1.0f, 0.0f, 0.0f};
    default:
        return {0.0f, 1.0f, 0.0f};
    }
}

// The z angle that turns a thing drawn along +y onto a run.
float RunAngle(int run) {
    // Positive angles turn counterclockwise, so -90 takes +y onto +x. These must agree with
    // RunVector: a straight piece is turned by this angle, while its gaps and pointer spots come
    // from the vector.
    switch (run) {
    case 1:
        return 180.0f;
    case 2:
        return -90.0f;
    case 3:
        return 90.0f;
    default:
        return 0.0f;
    }
}

// The straights of CONNECTOR_LENGTH, one per run: 8 up, 9 down, 10 to +x, 11 to -x.
bool IsConnector(int piece) {
    return piece >= 8 && piece <= 11;
}

// Shared by the boxes. 100 pixels make one unit, the ratio StartLine also uses, so a box's scale
// is simply its size in units.
std::shared_ptr<engine::Sprite> Square() {
    static std::shared_ptr<engine::Sprite> sprite = engine::Sprite::CreateBlank({100.0f, 100.0f});
    return sprite;
}

// A flat rectangle on a child, so the parent's scale stays 1.
GameObject* Box(Transform* parent, const std::string& name, const Vector3& at, const Vector2& size, const Color& color,
                int order, float angle = 0.0f) {
    // The size lives in this object's scale, so a child of a box would be stretched with it.
    // Groups such as the crossing sign therefore use an empty root with boxes under it.
    GameObject* box = GameObject::Create(name, parent);
    box->transform()->SetLocalPosition(at);
    box->transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
    box->transform()->SetLocalScale({size.x, size.y, 1.0f});
    auto* renderer = box->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = Square();
    renderer->color = color;
    renderer->sortingOrder = order;
    return box;
}

// An invisible area, sized through its collider so that the scale stays 1. The tag is what tells
// one trigger from another, so these strings cannot be renamed here alone.
GameObject* Trigger(Transform* parent, const std::string& name, const std::string& tag, const Vector3& at,
                    const Vector2& size) {
    GameObject* object = GameObject::Create(name, parent);
    object->tag = tag;
    object->transform()->SetLocalPosition(at);
    auto* collider = object->AddComponent<engine::BoxCollider2D>();
    collider->SetSize(size);
    collider->SetIsTrigger(true);
    return object;
}

engine::TextMesh* Label(Transform* parent, const std::string& name, const std::string& text, const Vector3& at,
                        float height, const Color& color, int order) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    auto* mesh = object->AddComponent<engine::TextMesh>();
    mesh->text = text;
    mesh->anchor = engine::TextAnchor::MiddleCenter;
    mesh->alignment = engine::TextAlignment::Center;
    mesh->characterSize = 0.1f;
    // The character size is fixed, so the height goes into the font size: 0.6 becomes 60. The cast
    // drops what is left below 0.01.
    mesh->fontSize = static_cast<int>(height * 100.0f);
    mesh->fontStyle = engine::FontStyle::Bold;
    mesh->color = color;
    mesh->sortingOrder = order;
    return mesh;
}

// A point on a cubic Bezier curve: p0 at t = 0, p3 at t = 1, with p1 and p2 pulling it sideways.
// The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vector3 Cubic(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

// A path node and its two handles, all three in the parent's coordinates. PaveAlong uses them as
// they are, while AddPath turns the handles into offsets from the node.
struct Node {
    Vector3 at, in, out;
};

// The path child of a piece: nodes with their handles as children 0 and 1.
FollowPath* AddPath(Transform* parent, const std::string& name, const std::vector<Node>& nodes) {
    GameObject* pathObject = GameObject::Create(name, parent);
    auto* path = pathObject->AddComponent<FollowPath>();
    path->_loop = false;
    path->segmentsForCurve = PATH_SEGMENTS;
    // Emptied first, so that the path holds just the given nodes, in driving order.
    path->points.clear();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        GameObject* node = GameObject::Create("Node " + std::to_string(i), pathObject->transform());
        node->transform()->SetLocalPosition(nodes[i].at);
        // In must be created before Out, because the handles are told apart by their child
        // position. Both are stored relative to the node: with the node at y = -6 and its out
        // handle at y = -2, the Out child sits at y = 4.
        GameObject::Create("In", node->transform())->transform()->SetLocalPosition(nodes[i].in - nodes[i].at);
        GameObject::Create("Out", node->transform())->transform()->SetLocalPosition(nodes[i].out - nodes[i].at);
        path->points.emplace_back(node->transform());
    }
    return path;
}

// Asphalt laid along a chain of nodes (curved pieces): short squares along
// the curves, so the bend reads as one road.
void PaveAlong(Transform* parent, const std::vector<Node>& nodes) {
    // Two neighbouring nodes make one curve, shaped by the first one's out handle and the second
    // one's in handle. Writing the test as i + 1 < size() keeps an empty list out of the loop;
    // size() - 1 would wrap around to a huge number there.
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const Node& a = nodes[i];
        const Node& b = nodes[i + 1];
        constexpr int STEPS = 8;
        // Nine squares per curve, both ends included, so two curves overlap at the node they share
        // and the bend shows no gap.
        for (int s = 0; s <= STEPS; ++s) {
            const float t = static_cast<float>(s) / STEPS;
            const Vector3 p = Cubic(a.at, a.out, b.in, b.at, t);
            const Vector3 q = Cubic(a.at, a.out, b.in, b.at, std::min(1.0f, t + 0.05f));
            const Vector3 r = Cubic(a.at, a.out, b.in, b.at, std::max(0.0f, t - 0.05f));
            // The direction is taken between two points 0.05 either side of t, clamped at the
            // curve's ends so that t = 0 and t = 1 still get one. The angle turns +y onto it: for
            // a direction to +x, atan2(-1, 0) is -90 degrees, the same as RunAngle(2).
            const Vector3 d = q - r;
            const float angle = std::atan2(-d.x, d.y) * 57.29578f;
            Box(parent, "Asphalt", p, {ROAD_WIDTH, 0.9f}, ASPHALT, 0, angle);
        }
    }
}

// The right-hand side of a direction: up (0, 1) gives (1, 0).
Vector3 Perp(const Vector3& d) {
    return {d.y, -d.x, 0.0f};
}

// The pointer spots beside a piece, left and right of the road's run.
void SetPointers(PathPoints& points, int run, float along) {
    // The spots are offsets in the holder's axes, not in the turned frame of a straight piece. On
    // run 2 (to +x) the right spot is at (0, -side) and the left one at (0, side). `along` pulls
    // the crossing pair back against the run; with 0 they equal the plain pair.
    const Vector3 d = RunVector(run);
    const Vector3 right = Perp(d);
    const float side = ROAD_WIDTH / 2.0f + 0.9f;
    points.PointerPositionLeft = right * -side;
    points.PointerPositionRight = right * side;
    points.PointerPositionLeftCrossing = right * -side - d * along;
    points.PointerPositionRightCrossing = right * side - d * along;
}

// Laid out as a road along +y and then turned as a whole, so asphalt, kerbs, dashes and path need
// no case for the run.
GameObject* StraightPiece(Transform* holder, int id, float length, int run) {
    GameObject* piece = GameObject::Create("Road " + std::to_string(id), holder);
    piece->transform()->SetLocalEulerAngles({0.0f, 0.0f, RunAngle(run)});
    Transform* t = piece->transform();
    // The extra 0.02 lets neighbouring pieces overlap slightly, which hides the seam between them.
    Box(t, "Asphalt", {}, {ROAD_WIDTH, length + 0.02f}, ASPHALT, 0);
    Box(t, "Kerb L", {-ROAD_WIDTH / 2.0f, 0.0f, 0.0f}, {0.12f, length + 0.02f}, MARK, 1);
    Box(t, "Kerb R", {ROAD_WIDTH / 2.0f, 0.0f, 0.0f}, {0.12f, length + 0.02f}, MARK, 1);
    // The dashes sit in the middle of four equal parts: for a length of 12 at -4.5, -1.5, 1.5 and
    // 4.5. At a length of 4 or less these one-unit dashes would touch or overlap, so short pieces
    // go without.
    if (length > 4.0f)
        for (int k = 0; k < 4; ++k)
            Box(t, "Dash", {0.0f, -length / 2.0f + length * (k + 0.5f) / 4.0f, 0.0f}, {0.12f, 1.0f}, MARK, 1);
    const float h = length / 2.0f;
    // Inner handles a third of the length from each end make the curve even: the position grows in
    // step with t, so equal steps in t cover equal distances.
    AddPath(t, "Path",
            {{{0.0f, -h, 0.0f}, {0.0f, -h - 1.0f, 0.0f}, {0.0f, -h + length / 3.0f, 0.0f}},
             {{0.0f, h, 0.0f}, {0.0f, h - length / 3.0f, 0.0f}, {0.0f, h + 1.0f, 0.0f}}});
    return piece;
}

// A quarter turn whose centre lines cross at the piece's origin. Handles of 0.5523 times the
// radius make a cubic curve follow a quarter circle closely. For entry 0 and exit 2 it goes from
// (0, -half) to (half, 0) around the corner (half, -half). Entry and exit must be at right angles:
// with opposite runs both ends would fall on the same point, which is why CurvedPiece sends those
// to UTurnNodes.
std::vector<Node> TurnNodes(int entry, int exit) {
    const float half = TURN_SIZE / 2.0f;
    const float k = 0.5523f * half;
    const Vector3 da = RunVector(entry);
    const Vector3 db = RunVector(exit);
    const Vector3 e = da * -half;
    const Vector3 x = db * half;
    return {{e, e - da, e + da * k}, {x, x - db * k, x + db}};
}

// Both U-turns start on the left leg at x = -r and end on the right leg at x = r; `s` flips the
// shape top to bottom. The nodes are leg start, arc start, top, arc end and leg end, so the bend
// is two quarter circles of radius r.
std::vector<Node> UTurnNodes(int piece) {
    const float r = U_TURN_WIDTH / 2.0f;
    const float h = U_TURN_HEIGHT / 2.0f;
    const float k = 0.5523f * r;
    // Piece 25 goes up, over and down; piece 17 down, under and up.
    const float s = piece == 25 ? 1.0f : -1.0f;
    const Vector3 up{0.0f, s, 0.0f};
    const Vector3 e{-r, -h * s, 0.0f};
    const Vector3 a{-r, (h - r) * s, 0.0f};
    const Vector3 top{0.0f, h * s, 0.0f};
    const Vector3 b{r, (h - r) * s, 0.0f};
    const Vector3 x{r, -h * s, 0.0f};
    // A leg goes from -h to h - r and is thus 2h - r long; handles of a third of that give even
    // travel, as on a straight. U_TURN_HEIGHT has to be more than half of U_TURN_WIDTH, or this
    // length is no longer positive and the legs fold back.
    const float legThird = (h + h - r) / 3.0f;
    return {{e, e - up, e + up * legThird},
            {a, a - up * legThird, a + up * k},
            {top, top + Vector3{-k, 0.0f, 0.0f}, top + Vector3{k, 0.0f, 0.0f}},
            {b, b + up * k, b - up * legThird},
            {x, x + up * legThird, x - up}};
}

// The root is not turned here, since the nodes already carry the runs. Runs().at throws for an id
// without a row, so call this just for pieces whose entry and exit differ, as RoadTemplates does.
GameObject* CurvedPiece(Transform* holder, int id) {
    GameObject* piece = GameObject::Create("Road " + std::to_string(id), holder);
    const auto [entry, exit] = Runs().at(id);
    // exit ^ 1 is the opposite of the exit run. Piece 25 enters on 0 and leaves on 1, and 1 ^ 1 =
    // 0 matches, so it is a U-turn. Piece 4 leaves on 2, and 2 ^ 1 = 3 is not its entry 0, so it
    // is a plain turn.
    const std::vector<Node> nodes = entry == (exit ^ 1) ? UTurnNodes(id) : TurnNodes(entry, exit);
    PaveAlong(piece->transform(), nodes);
    AddPath(piece->transform(), "Path", nodes);
    return piece;
}

// ---- Crossings ----

enum class Lanes { One, Two, Consecutive, Truck, Fixed, FlyOver, Curved, Train };

// `reversed` settles the first lane; whether a second lane follows or opposes it depends on
// `lanes`. BuildCrossing ignores `vertical` for Curved, whose street runs along x.
struct CrossingKind {
    Lanes lanes;
    bool vertical; // the street runs along y (the road along x)
    bool reversed; // the first lane drives the other way
};

// The numbers 5, 11 and 36 have no row, and at() throws for them. The rows must therefore cover
// what CrossingUsed admits: a new entry has to be added in both places.
CrossingKind KindOf(int entry) {
    static const std::map<int, CrossingKind> kinds = {
        {0, {Lanes::One, false, false}},         {1, {Lanes::One, false, true}},
        {2, {Lanes::One, true, false}},          {3, {Lanes::One, true, true}},
        {4, {Lanes::Two, false, false}},         {6, {Lanes::Truck, false, false}},
        {7, {Lanes::Consecutive, false, false}}, {8, {Lanes::Fixed, false, false}},
        {9, {Lanes::Two, false, true}},          {10, {Lanes::FlyOver, false, false}},
        {12, {Lanes::Two, false, false}},        {13, {Lanes::Curved, false, false}},
        {14, {Lanes::Truck, false, true}},       {15, {Lanes::Consecutive, false, true}},
        {16, {Lanes::FlyOver, false, true}},     {17, {Lanes::One, false, true}},
        {18, {Lanes::Curved, false, true}},      {19, {Lanes::One, false, false}},
        {20, {Lanes::Two, false, false}},        {21, {Lanes::Consecutive, false, false}},
        {22, {Lanes::Fixed, false, true}},       {23, {Lanes::Curved, false, false}},
        {24, {Lanes::Truck, false, false}},      {25, {Lanes::FlyOver, false, false}},
        {26, {Lanes::Two, false, true}},         {27, {Lanes::Consecutive, false, true}},
        {28, {Lanes::Two, false, false}},        {29, {Lanes::Truck, false, true}},
        {30, {Lanes::Fixed, false, false}},      {31, {Lanes::Two, true, false}},
        {32, {Lanes::Consecutive, true, false}}, {33, {Lanes::Curved, false, true}},
        {34, {Lanes::Two, false, true}},         {35, {Lanes::FlyOver, true, false}},
        {37, {Lanes::Two, false, false}},        {38, {Lanes::Consecutive, false, true}},
        {39, {Lanes::Train, false, false}},      {40, {Lanes::Train, false, true}},
        {41, {Lanes::Train, true, false}},       {42, {Lanes::Train, true, true}},
    };
    return kinds.at(entry);
}

// Vehicle and train templates, built when first needed and then reused by the crossings of one
// template list. `holder` is passed on as the place for them, so it has to be set before Vehicles
// or Train is called.
struct SharedTemplates {
    Transform* holder = nullptr;
    std::vector<std::vector<Ref<GameObject>>> laneVehicles;
    Ref<GameObject> train;

    const std::vector<Ref<GameObject>>& Vehicles(int lane) {
        // The four sets are built in one go, so the outer vector does not grow later and a
        // reference handed out earlier stays valid. Lane numbers wrap, so lane 5 would get set 1;
        // a negative lane would index far out of range.
        if (laneVehicles.empty())
            for (int i = 0; i < 4; ++i)
                laneVehicles.push_back(DrivingContent::LaneVehicles(holder, i));
        return laneVehicles[static_cast<std::size_t>(lane % 4)];
    }
    GameObject* Train() {
        if (!train)
            train = DrivingContent::TrainTemplate(holder);
        return train.get();
    }
};

// Local frame of a crossing: the street runs along `along`, its lanes offset
// across it; a lane's vehicles appear at -SPAWN_DISTANCE and vanish past
// +SPAWN_DISTANCE along its driving direction.
constexpr float SPAWN_DISTANCE = 12.0f;
// The lanes of a two-lane street lie at -0.75 and 0.75 across it, 1.5 apart.
constexpr float LANE_OFFSET = 0.75f;

// The street is 2 * 12 + 6 = 30 long, 15 to either side of the middle, so the spawn points at 12
// and the destroyers at 13 both lie on it. Order -1 puts it under the road's asphalt.
void AddStreet(Transform* crossing, bool vertical, float width) {
    const Vector2 size =
        vertical ? Vector2{width, 2.0f * SPAWN_DISTANCE + 6.0f} : Vector2{2.0f * SPAWN_DISTANCE + 6.0f, width};
    Box(crossing, "Street", {}, size, STREET, -1);
    // Zebra stripes either side of the road.
    for (int side = -1; side <= 1; side += 2)
        for (int k = -2; k <= 2; ++k) {
            // For a street along x the two rows lie at y = plus and minus (ROAD_WIDTH / 2 + 0.5),
            // with five stripes from x = -1.1 to 1.1. A street along y swaps the axes.
            const float across = k * 0.55f;
            const float at = side * (ROAD_WIDTH / 2.0f + 0.5f);
            Box(crossing, "Zebra", vertical ? Vector3{at, across, 0.0f} : Vector3{across, at, 0.0f},
                vertical ? Vector2{0.7f, 0.3f} : Vector2{0.3f, 0.7f}, MARK, 0);
        }
}

// Adds one straight lane: a spawner at the near end, turned to face along the street, and a
// destroyer trigger past the far end. A positive lane along x has its spawner at x = -12 with
// angle -90 and its destroyer at x = 13. Negative lanes swap the ends. The vehicles are the shared
// set for this lane number, so they must be treated as templates and not changed for one lane.
CarSpawner* AddLane(SharedTemplates& shared, Transform* crossing, CrossingControl& control, int laneIndex,
                    bool vertical, float offset, bool positive) {
    // Driving direction along the street, and the body angle that gives it.
    const Vector3 dir =
        vertical ? Vector3{0.0f, positive ? 1.0f : -1.0f, 0.0f} : Vector3{positive ? 1.0f : -1.0f, 0.0f, 0.0f};
    const float angle = vertical ? (positive ? 0.0f : 180.0f) : (positive ? -90.0f : 90.0f);
    const Vector3 across = vertical ? Vector3{offset, 0.0f, 0.0f} : Vector3{0.0f, offset, 0.0f};
    GameObject* lane = GameObject::Create("Lane " + std::to_string(laneIndex), crossing);
    lane->transform()->SetLocalPosition(across - dir * SPAWN_DISTANCE);
    lane->transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
    auto* spawner = lane->AddComponent<CarSpawner>();
    spawner->EnemmyCars = shared.Vehicles(laneIndex);
    spawner->CC = &control;
    // Thin along the driving direction and 1.4 across, so it reaches 0.7 to either side and stays
    // off the centre line of a neighbouring lane 1.5 away.
    Trigger(crossing, "Destroyer " + std::to_string(laneIndex), "EnemyCarDestroyer",
            across + dir * (SPAWN_DISTANCE + 1.0f), vertical ? Vector2{1.4f, 0.6f} : Vector2{0.6f, 1.4f});
    // An existing slot is filled in place and a missing one is appended. The appended spawner
    // lands at its own index because BuildCrossing adds lane 0 before lane 1.
    if (laneIndex < static_cast<int>(control.CarSpawners.size()))
        control.CarSpawners[static_cast<std::size_t>(laneIndex)] = spawner;
    else
        control.CarSpawners.emplace_back(spawner);
    return spawner;
}

// One lane that swerves through the crossing, from (-12, -1.6) through the origin to (12, 1.6),
// mirrored left to right when reversed. The level handles make vehicles head straight along x at
// both ends and in the middle. Slot 0 of CarSpawners is assigned without a size check, so the
// control must already have that slot.
void AddCurvedLane(SharedTemplates& shared, Transform* crossing, CrossingControl& control, bool reversed) {
    const float s = reversed ? -1.0f : 1.0f;
    const Vector3 a{-SPAWN_DISTANCE * s, -1.6f, 0.0f};
    const Vector3 m{0.0f, 0.0f, 0.0f};
    const Vector3 b{SPAWN_DISTANCE * s, 1.6f, 0.0f};
    const Vector3 dx{2.5f * s, 0.0f, 0.0f};
    GameObject* lane = GameObject::Create("Lane 0", crossing);
    lane->transform()->SetLocalPosition(a);
    lane->transform()->SetLocalEulerAngles({0.0f, 0.0f, reversed ? 90.0f : -90.0f});
    auto* spawner = lane->AddComponent<CarSpawner>();
    spawner->EnemmyCars = shared.Vehicles(1);
    spawner->CC = &control;
    spawner->followPath = true;
    spawner->m_pathController =
        AddPath(crossing, "Lane Path", {{a, a - dx, a + dx}, {m, m - dx, m + dx}, {b, b - dx, b + dx}});
    // Placed 0.8 before the path's end, at x = 11.2 when not reversed, so a vehicle reaches it
    // while the path still carries it forward.
    Trigger(crossing, "Destroyer 0", "EnemyCarDestroyer", b - Vector3{0.8f * s, 0.0f, 0.0f}, {0.6f, 1.6f});
    control.CarSpawners[0] = spawner;
}

// Lays a rail track with its spawner and triggers. `reversed` has the opposite sense to a car
// lane: a plain track along x sends its trains to -x, where a plain lane drives to +x. Entry 40,
// along x and reversed, gets rotation -90: the spawner stands left of the road and trains run to
// +x.
void AddTrack(SharedTemplates& shared, Transform* crossing, CrossingControl& control, bool vertical, bool reversed) {
    // Rail across the road.
    const Vector2 railSize =
        vertical ? Vector2{1.6f, 2.0f * SPAWN_DISTANCE + 8.0f} : Vector2{2.0f * SPAWN_DISTANCE + 8.0f, 1.6f};
    Box(crossing, "Rail bed", {}, railSize, Color{0.45f, 0.38f, 0.3f}, -1);
    for (int k = -12; k <= 12; ++k)
        Box(crossing, "Sleeper", vertical ? Vector3{0.0f, k * 0.8f, 0.0f} : Vector3{k * 0.8f, 0.0f, 0.0f},
            vertical ? Vector2{1.5f, 0.2f} : Vector2{0.2f, 1.5f}, Color{0.3f, 0.22f, 0.15f}, -1);
    // Rotation 90 sends trains to -x from +x, -90 to +x, 180 down, 0 up.
    const int rotation = vertical ? (reversed ? 0 : 180) : (reversed ? -90 : 90);
    // Trains start 2.4 beyond the road's edge, much nearer than a fixed SPAWN_DISTANCE would
    // suggest, so this follows ROAD_WIDTH if that changes.
    const float edge = ROAD_WIDTH / 2.0f + 2.4f;
    Vector3 spawnerAt, towards;
    switch (rotation) {
    case 90:
        spawnerAt = {edge, 0.0f, 0.0f}, towards = {-1.0f, 0.0f, 0.0f};
        break;
    case -90:
        spawnerAt = {-edge, 0.0f, 0.0f}, towards = {1.0f, 0.0f, 0.0f};
        break;
    case 180:
        spawnerAt = {0.0f, edge, 0.0f}, towards = {0.0f, -1.0f, 0.0f};
        break;
    default:
        spawnerAt = {0.0f, -edge, 0.0f}, towards = {0.0f, 1.0f, 0.0f};
        break;
    }
    GameObject* track = GameObject::Create("Track", crossing);
    track->transform()->SetLocalPosition(spawnerAt);
    track->transform()->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(rotation)});
    auto* spawner = track->AddComponent<TrainSpwaner>();
    spawner->train = shared.Train();
    spawner->rotation = rotation;
    spawner->CC = &control;
    control.TS = spawner;
    // A track has no car lanes. Slots left in the list would stand for spawners that were not
    // built; the train spawner is held in TS instead.
    control.CarSpawners.clear();
    const Vector2 gate = vertical ? Vector2{2.0f, 0.4f} : Vector2{0.4f, 2.0f};
    // With W = ROAD_WIDTH / 2 a train passes, in this order, its spawner at -(W + 2.4), the
    // enabler at -(W + 1.2), the road, the disabler at W + 1.2 and the destroyer at 18. The
    // enabler has to lie before the road and the disabler after it, so that the pair encloses the
    // stretch the taxi drives on.
    Trigger(crossing, "Enabler", "TrainCollisionEnabler", towards * -(ROAD_WIDTH / 2.0f + 1.2f), gate);
    Trigger(crossing, "Disabler", "TrainCollisionDisabler", towards * (ROAD_WIDTH / 2.0f + 1.2f), gate);
    Trigger(crossing, "Destroyer", "EnemyCarDestroyer", towards * (SPAWN_DISTANCE + 6.0f),
            vertical ? Vector2{2.0f, 0.6f} : Vector2{0.6f, 2.0f});
}

// Fills a CrossingControl on `object` with the lanes of `kind`.
void BuildCrossing(SharedTemplates& shared, GameObject* object, const CrossingKind& kind) {
    Transform* t = object->transform();
    auto* control = object->AddComponent<CrossingControl>();
    GameObject* sign = GameObject::Create("Sign", t);
    // Beside the road and 1.2 before the middle of the street, as seen from a taxi driving up or
    // to +x.
    sign->transform()->SetLocalPosition(kind.vertical ? Vector3{-1.2f, ROAD_WIDTH / 2.0f + 1.1f, 0.0f}
                                                      : Vector3{ROAD_WIDTH / 2.0f + 1.1f, -1.2f, 0.0f});
    Box(sign->transform(), "Plate", {}, {0.7f, 0.7f}, Color{1.0f, 0.8f, 0.1f}, 3, 45.0f);
    Box(sign->transform(), "Arrow", {0.0f, 0.05f, 0.0f}, {0.12f, 0.45f}, Color::black(), 3);
    control->Sign = sign;
    const bool positive = !kind.reversed;
    switch (kind.lanes) {
    case Lanes::Train:
        AddTrack(shared, t, *control, kind.vertical, kind.reversed);
        return;
    case Lanes::Curved:
        AddStreet(t, false, 2.6f);
        AddCurvedLane(shared, t, *control, kind.reversed);
        return;
    case Lanes::One:
    case Lanes::Truck:
    case Lanes::Fixed: {
        AddStreet(t, kind.vertical, 1.8f);
        CarSpawner* lane = AddLane(shared, t, *control, 0, kind.vertical, 0.0f, positive);
        lane->spawnTruck = kind.lanes == Lanes::Truck;
        if (kind.lanes == Lanes::Fixed) {
            // Fixed is a single lane like One, but sets its own spawn limits, 2.2 to 3.2, instead
            // of keeping the spawner's defaults.
            lane->fixedSpwanRate = true;
            lane->spawnRateMin = 2.2f;
            lane->SpawnRateMax = 3.2f;
        }
        return;
    }
    case Lanes::Two:
    case Lanes::Consecutive: {
        AddStreet(t, kind.vertical, 3.2f);
        const bool same = kind.lanes == Lanes::Consecutive;
        AddLane(shared, t, *control, 0, kind.vertical, -LANE_OFFSET, positive);
        // Two and Consecutive share their layout and differ in the second lane. Entry 9 (Two,
        // reversed) drives lane 0 to -x at y = -0.75 and lane 1 to +x at y = 0.75, and lane 1 has
        // spawnTruck set. Entry 15 (Consecutive, reversed) drives both lanes to -x without that
        // flag.
        CarSpawner* second = AddLane(shared, t, *control, 1, kind.vertical, LANE_OFFSET, same ? positive : !positive);
        second->spawnTruck = !same;
        control->multiSpawner = true;
        control->consecutiveSpawner = same;
        return;
    }
    case Lanes::FlyOver: {
        AddStreet(t, kind.vertical, 3.2f);
        // Order 11 lifts the bridge above the other parts of the crossing, and its alpha of 0.55
        // lets what is beneath show through. Lane 0 is the one marked as fly-over; lane 1 drives
        // the opposite way.
        Box(t, "Bridge", {}, kind.vertical ? Vector2{3.4f, ROAD_WIDTH + 2.0f} : Vector2{ROAD_WIDTH + 2.0f, 3.4f},
            Color{0.55f, 0.55f, 0.6f, 0.55f}, 11);
        CarSpawner* over = AddLane(shared, t, *control, 0, kind.vertical, -LANE_OFFSET, positive);
        over->isFlyOver = true;
        AddLane(shared, t, *control, 1, kind.vertical, LANE_OFFSET, !positive);
        control->multiSpawner = true;
        return;
    }
    }
}

// ---- Lines ----

// Builds a line for a road running up; the root is turned onto `run`.
GameObject* LineRoot(Transform* holder, const std::string& name, int run) {
    // Lines are laid out for a taxi driving towards local +y, so `right` means the driver's right
    // however the root is turned. On run 2 the root turns by -90 and local +x points to world -y,
    // below the road.
    GameObject* line = GameObject::Create(name, holder);
    line->transform()->SetLocalEulerAngles({0.0f, 0.0f, RunAngle(run)});
    return line;
}

// Driving along the line, the taxi meets the PickUp trigger at y = -2.6, the painted stripe at -1
// and the Stop trigger at 0.4. The waiting spot stands on the kerb, 1 unit from the road's edge,
// and its IndexControl remembers the side. `index` goes into the name alone: the line's
// IndexNumber is left at 0 here and reaches the spot through setIndex.
GameObject* PickUpLine(Transform* holder, int index, int run, bool right) {
    GameObject* line = LineRoot(holder, "Pick Up Line " + std::to_string(index), run);
    Transform* t = line->transform();
    Box(t, "Line", {0.0f, -1.0f, 0.0f}, {ROAD_WIDTH, 0.25f}, Color{1.0f, 0.82f, 0.1f}, 2);
    Trigger(t, "PickUp", "PickUp", {0.0f, -2.6f, 0.0f}, {ROAD_WIDTH, 0.3f});
    Trigger(t, "Stop", "Stop", {0.0f, 0.4f, 0.0f}, {ROAD_WIDTH, 0.3f});
    const float side = right ? 1.0f : -1.0f;
    Box(t, "Kerb", {side * (ROAD_WIDTH / 2.0f + 1.0f), -0.5f, 0.0f}, {1.6f, 2.6f}, Color{0.75f, 0.72f, 0.6f}, 1);
    GameObject* spot = GameObject::Create("Waiting Spot", t);
    spot->transform()->SetLocalPosition({side * (ROAD_WIDTH / 2.0f + 1.0f), -0.5f, 0.0f});
    auto* index0 = spot->AddComponent<IndexControl>();
    index0->right = right;
    auto* control = line->AddComponent<PickUpLineControl>();
    control->IC = index0;
    return line;
}

// Four blank shades, 100 to 130 pixels high in steps of 10, made on the first call and shared by
// the drop lines.
std::vector<std::shared_ptr<engine::Sprite>> ShadeSprites() {
    static std::vector<std::shared_ptr<engine::Sprite>> sprites;
    if (sprites.empty())
        for (int i = 0; i < 4; ++i)
            sprites.push_back(engine::Sprite::CreateBlank({100.0f, 100.0f + 10.0f * i}));
    return sprites;
}

// The triggers come in the same order as on a pick-up line, Drop first and Stop last. `middle`
// moves the platform, shade and drop spot 1 unit further out, 2.4 instead of 1.4 from the road's
// edge; the joining path and the detector stay where they are.
GameObject* DropLine(Transform* holder, int index, int run, bool right, bool middle) {
    GameObject* line = LineRoot(holder, "Drop Off Line " + std::to_string(index), run);
    Transform* t = line->transform();
    Box(t, "Line", {0.0f, -1.0f, 0.0f}, {ROAD_WIDTH, 0.25f}, Color{0.2f, 0.85f, 0.4f}, 2);
    Trigger(t, "Drop", "Drop", {0.0f, -2.6f, 0.0f}, {ROAD_WIDTH, 0.3f});
    Trigger(t, "Stop", "Stop", {0.0f, 0.4f, 0.0f}, {ROAD_WIDTH, 0.3f});
    const float side = right ? 1.0f : -1.0f;
    const float spotX = side * (ROAD_WIDTH / 2.0f + (middle ? 2.4f : 1.4f));
    GameObject* platform = Box(t, "Platform", {spotX, 0.0f, 0.0f}, {1.8f, 1.4f}, Color{0.8f, 0.76f, 0.62f}, 1);
    GameObject* joining = Box(t, "Joining Path", {side * (ROAD_WIDTH / 2.0f + 0.6f), 0.0f, 0.0f}, {1.2f, 0.6f},
                              Color{0.7f, 0.66f, 0.55f}, 1);
    GameObject* shade = Box(t, "Shade", {spotX, 1.1f, 0.0f}, {1.8f, 0.5f}, Color{0.25f, 0.5f, 0.8f}, 3);
    // Reaches from 0.2 to 0.6 beyond the road's edge, while the drop spot begins at 1.2 at the
    // nearest, so someone walking out from the road crosses the detector first.
    Trigger(t, "Drop Detector", "ManDropDetector", {side * (ROAD_WIDTH / 2.0f + 0.4f), 0.0f, 0.0f}, {0.4f, 1.6f});
    GameObject* dropPoint = GameObject::Create("Drop Point", t);
    dropPoint->transform()->SetLocalPosition({spotX, 0.0f, 0.0f});
    GameObject* spot = Trigger(t, "Drop Spot", "ManDropPoint", {spotX, 0.0f, 0.0f}, {0.4f, 0.4f});
    auto* index0 = spot->AddComponent<IndexControl>();
    index0->right = right;
    index0->middle = middle;
    auto* control = line->AddComponent<DropLineControl>();
    control->shadeSprites = ShadeSprites();
    control->Shade = shade;
    control->Platfrom = platform;
    control->DropPoint = dropPoint;
    control->joiningPath = joining;
    control->IG = index0;
    return line;
}

// A building with rows of windows, or a stepped monument, drawn once.
std::shared_ptr<engine::Sprite> Picture(bool monument) {
    // One slot per kind, 0 for the building and 1 for the monument. Later calls return the same
    // sprite, so a change to its texture would show wherever it is used.
    static std::shared_ptr<engine::Sprite> sprites[2];
    auto& sprite = sprites[monument ? 1 : 0];
    if (sprite)
        return sprite;
    constexpr int SIZE = 64;
    auto texture = engine::Texture2D::Create(SIZE, SIZE, engine::Color32{0, 0, 0, 0});
    const engine::Color32 wall = monument ? engine::Color32{214, 190, 120, 255} : engine::Color32{120, 150, 190, 255};
    const engine::Color32 dark = monument ? engine::Color32{150, 120, 60, 255} : engine::Color32{60, 80, 110, 255};
    const engine::Color32 window{250, 235, 160, 255};
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            bool inside = false;
            if (monument) {
                // Three steps and a spire (y grows upwards).
                const int half = y < 20 ? 30 : y < 36 ? 22 : y < 50 ? 14 : 4;
                inside = std::abs(x - SIZE / 2) < half;
            } else {
                inside = x >= 6 && x < SIZE - 6 && y < SIZE - 6;
            }
            // Skipped pixels keep the transparent fill the texture was created with.
            if (!inside)
                continue;
            engine::Color32 c = wall;
            if (!monument && y > 6 && (x - 10) % 12 < 6 && (y - 8) % 12 < 6 && x < SIZE - 10)
                c = window;
            // The dark rows are the top rows of the three steps, so they must move together with
            // the limits 20, 36 and 50 above.
            if (monument && (y == 19 || y == 35 || y == 49))
                c = dark;
            // Tested after the windows so that the roof wins: at y = 56 a window row would begin,
            // as (56 - 8) % 12 is 0, yet the rows from 54 up to the edge stay dark.
            if (!monument && y >= SIZE - 10)
                c = dark;
            texture->SetPixel32(x, y, c);
        }
    texture->Apply();
    sprite = engine::Sprite::Create(texture, SIZE / 3.0f);
    return sprite;
}

} // namespace

// ---- Pieces ----

int RoadContent::EntryRun(int piece) {
    // A number without a row counts as run 0, even one that is no piece at all, so this gives no
    // error for a wrong id. PieceUsed is the test for that.
    auto it = Runs().find(piece);
    return it == Runs().end() ? 0 : it->second.first;
}

int RoadContent::ExitRun(int piece) {
    auto it = Runs().find(piece);
    return it == Runs().end() ? 0 : it->second.second;
}

// The gaps below 48 are 18, 30, 35, 36, 39 and 45. A number added to Runs has to be admitted here
// too, or its piece is not built.
bool RoadContent::PieceUsed(int piece) {
    return (piece >= 0 && piece <= 17) || (piece >= 19 && piece <= 29) || (piece >= 31 && piece <= 34) || piece == 37 ||
           piece == 38 || (piece >= 40 && piece <= 44) || (piece >= 46 && piece <= 48);
}

// Leaves out 5, 11 and 36, the numbers KindOf has no row for.
bool RoadContent::CrossingUsed(int entry) {
    return (entry >= 0 && entry <= 4) || (entry >= 6 && entry <= 10) || (entry >= 12 && entry <= 35) ||
           (entry >= 37 && entry <= 42);
}

// The first vector leads from the entry end to the piece's centre, the second from the centre to
// the exit end, and the third is the half size; they are in the holder's axes. Piece 25 enters at
// (-r, -h) and leaves at (r, -h), which gives (r, h) and (r, -h). These values must follow the
// nodes of StraightPiece, TurnNodes and UTurnNodes, or the next piece would not meet the end of
// the path.
RoadContent::Shape RoadContent::ShapeOf(int piece) {
    const int a = EntryRun(piece);
    const int b = ExitRun(piece);
    if (a == b) {
        const float length = IsConnector(piece) ? CONNECTOR_LENGTH : PIECE_LENGTH;
        const Vector3 d = RunVector(a);
        // Runs 0 and 1 go along y, so the road's width is the x extent; for runs 2 and 3 the two
        // swap.
        const Vector2 half =
            a <= 1 ? Vector2{ROAD_WIDTH / 2.0f, length / 2.0f} : Vector2{length / 2.0f, ROAD_WIDTH / 2.0f};
        return {d * (length / 2.0f), d * (length / 2.0f), half};
    }
    // U_TURN_WIDTH is measured between the centre lines of the legs, so half a road's width is
    // added on either side.
    const Vector2 uHalf{(U_TURN_WIDTH + ROAD_WIDTH) / 2.0f, U_TURN_HEIGHT / 2.0f};
    if (piece == 25)
        return {{U_TURN_WIDTH / 2.0f, U_TURN_HEIGHT / 2.0f, 0.0f},
                {U_TURN_WIDTH / 2.0f, -U_TURN_HEIGHT / 2.0f, 0.0f},
                uHalf};
    if (piece == 17)
        return {{U_TURN_WIDTH / 2.0f, -U_TURN_HEIGHT / 2.0f, 0.0f},
                {U_TURN_WIDTH / 2.0f, U_TURN_HEIGHT / 2.0f, 0.0f},
                uHalf};
    return {RunVector(a) * (TURN_SIZE / 2.0f), RunVector(b) * (TURN_SIZE / 2.0f), {TURN_SIZE / 2.0f, TURN_SIZE / 2.0f}};
}

// A piece's number is its index in the result, and unused numbers stay null. Vehicle templates are
// shared among the pieces that carry a crossing.
std::vector<Ref<GameObject>> RoadContent::RoadTemplates(Transform* holder) {
    SharedTemplates shared{holder};
    std::vector<Ref<GameObject>> roads(PIECE_IDS);
    for (int id = 0; id < PIECE_IDS; ++id) {
        if (!PieceUsed(id))
            continue;
        const int a = EntryRun(id);
        const int b = ExitRun(id);
        GameObject* piece = a == b ? StraightPiece(holder, id, IsConnector(id) ? CONNECTOR_LENGTH : PIECE_LENGTH, a)
                                   : CurvedPiece(holder, id);
        auto* points = piece->AddComponent<PathPoints>();
        const Shape shape = ShapeOf(id);
        points->placeGap = shape.placeGap;
        points->nextPlaceGap = shape.nextPlaceGap;
        // Relies on the direct child named "Path" that StraightPiece and CurvedPiece both create.
        // Renaming it in either would leave Find with nothing to return.
        points->m_pathController = piece->transform()->Find("Path")->gameObject()->GetComponent<FollowPath>();
        SetPointers(*points, a, 0.0f);
        if (a != b) {
            // Turns have their tag spots on the outside of the bend.
            points->FixedLocationPointters = true;
            // With T = TURN_SIZE / 2, piece 4 (up, then to +x) gets the spots (-(T + 1.2), T) and
            // (T + 1.2, -T).
            points->FixedPoints = {RunVector(a) * (TURN_SIZE / 2.0f) - RunVector(b) * (TURN_SIZE / 2.0f + 1.2f),
                                   RunVector(b) * (TURN_SIZE / 2.0f + 1.2f) - RunVector(a) * (TURN_SIZE / 2.0f)};
            // One type per spot, chosen by the exit run: to +x gives {0, 0}, to -x {1, 1}, up or
            // down {0, 1}.
            points->FixedPointTypeIndex = {b == 3 ? 1 : 0, b == 2 ? 0 : 1};
        }
        // Piece 0 is shifted up along its run, which puts its lower end at PIECE_LENGTH / 2 - 6.5.
        // The other pieces stay at the holder's origin.
        if (id == 0)
            piece->transform()->SetLocalPosition({0.0f, PIECE_LENGTH - 6.5f, 0.0f});
        // Pieces 46 to 48 are road and crossing in one. They have no row in Runs, so the road goes
        // up and the street has to run along x. 46 gets two opposite lanes, 47 two lanes that both
        // drive to -x, and 48 a fly-over.
        if (id >= 46)
            BuildCrossing(shared, piece,
                          {id == 47   ? Lanes::Consecutive
                           : id == 48 ? Lanes::FlyOver
                                      : Lanes::Two,
                           false, id == 47});
        roads[static_cast<std::size_t>(id)] = piece;
    }
    return roads;
}

// An entry's number is its index, with null for unused ones. One SharedTemplates serves the whole
// loop, so the vehicles are built once and not again for each crossing.
std::vector<Ref<GameObject>> RoadContent::CrossingTemplates(Transform* holder) {
    SharedTemplates shared{holder};
    std::vector<Ref<GameObject>> crossings(CROSSING_ENTRIES);
    for (int entry = 0; entry < CROSSING_ENTRIES; ++entry) {
        if (!CrossingUsed(entry))
            continue;
        GameObject* crossing = GameObject::Create("Crossing " + std::to_string(entry), holder);
        BuildCrossing(shared, crossing, KindOf(entry));
        crossings[static_cast<std::size_t>(entry)] = crossing;
    }
    return crossings;
}

std::vector<Ref<GameObject>> RoadContent::DecorationTemplates(Transform* holder) {
    SharedTemplates shared{holder};
    std::vector<Ref<GameObject>> decos;
    const Color tree{0.2f, 0.55f, 0.25f};
    const Color flowers{0.85f, 0.4f, 0.55f};
    for (int i = 0; i < 4; ++i) {
        // 0 and 1 beside a road along y, 2 and 3 beside one along x; the
        // builder turns them by 0/180 or -90/90.
        GameObject* deco = GameObject::Create("Deco " + std::to_string(i), holder);
        // Planted on the +x side alone, starting 1.3 beyond the road's edge; turning the
        // decoration brings it to the other sides. Numbers 1 and 3 get the flower colour for their
        // large bushes.
        const float x = ROAD_WIDTH / 2.0f + 1.3f;
        for (int k = -1; k <= 1; ++k) {
            Box(deco->transform(), "Bush", {x, k * 2.6f, 0.0f}, {1.1f, 1.1f}, i % 2 ? flowers : tree, 3, 45.0f);
            Box(deco->transform(), "Bush", {x + 0.9f, k * 2.6f + 1.2f, 0.0f}, {0.8f, 0.8f}, tree, 3);
        }
        decos.emplace_back(deco);
    }
    // 4: a side street with its own traffic, wired as a crossing.
    GameObject* side = GameObject::Create("Deco 4", holder);
    // Has to be added after the four planted ones, since its place in the list is its number. Its
    // single lane drives to -x.
    BuildCrossing(shared, side, {Lanes::One, false, true});
    decos.emplace_back(side);
    return decos;
}

// This numbering differs from DropLineTemplates: 3 is for roads to +x here, but for roads down
// there. With `right` set, number 2 has its passenger above the road and number 3 below it.
std::vector<Ref<GameObject>> RoadContent::PickUpLineTemplates(Transform* holder) {
    // 0, 1 on roads up (either side), 2 on roads to -x, 3 to +x, 4 down.
    return {PickUpLine(holder, 0, 0, true), PickUpLine(holder, 1, 0, false), PickUpLine(holder, 2, 3, true),
            PickUpLine(holder, 3, 2, true), PickUpLine(holder, 4, 1, true)};
}

// Number 2 passes right = false to get its spot above the road: turned by -90, local -x points to
// world +y. Number 4 is turned by 90, so there it is the right side that points up.
std::vector<Ref<GameObject>> RoadContent::DropLineTemplates(Transform* holder) {
    // 0, 1 on roads up, 2 on roads to +x, 3 down, 4 to -x.
    // The last drop-off uses 0, 1, 2 or 4: their spots stand right of a road
    // up and above a road along x, where the last destination has room.
    return {DropLine(holder, 0, 0, true, false), DropLine(holder, 1, 0, true, true),
            DropLine(holder, 2, 2, false, false), DropLine(holder, 3, 1, true, false),
            DropLine(holder, 4, 3, true, false)};
}

// The root's sprite is made at full size, ROAD_WIDTH * 100 by 30 pixels, instead of being a scaled
// box. Its scale stays 1, so the label and fade strip under it are not stretched, and the collider
// of ROAD_WIDTH by 0.3 covers the painted line.
GameObject* RoadContent::StartLine() {
    GameObject* line = GameObject::Create("Start Line");
    line->tag = "Start";
    line->transform()->SetPosition({0.0f, START_LINE_Y, 0.0f});
    auto* renderer = line->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprite::CreateBlank({ROAD_WIDTH * 100.0f, 30.0f});
    renderer->color = MARK;
    renderer->sortingOrder = 2;
    auto* collider = line->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({ROAD_WIDTH, 0.3f});
    collider->SetIsTrigger(true);
    Label(line->transform(), "Label", "START", {0.0f, 0.7f, 0.0f}, 0.6f, MARK, 2);
    GameObject* fade = Box(line->transform(), "Fade", {0.0f, -0.25f, 0.0f}, {ROAD_WIDTH, 0.15f}, MARK, 2);
    auto* control = line->AddComponent<StartLineControl>();
    control->FadeObject = fade;
    return line;
}

// Created at y = -100, below the start of the road; moving it to the road's end is left to the
// caller. The pattern is two rows of eight checks, and adding row to k shifts the second row by
// one, so black and white alternate both ways.
GameObject* RoadContent::FinishLine() {
    GameObject* finish = GameObject::Create("Finish Line");
    finish->tag = "Finish";
    finish->transform()->SetPosition({0.0f, -100.0f, 0.0f});
    auto* collider = finish->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({ROAD_WIDTH, 0.4f});
    collider->SetIsTrigger(true);
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 8; ++k)
            Box(finish->transform(), "Check",
                {-ROAD_WIDTH / 2.0f + ROAD_WIDTH * (k + 0.5f) / 8.0f, row * 0.4f - 0.2f, 0.0f},
                {ROAD_WIDTH / 8.0f, 0.4f}, (k + row) % 2 ? Color::black() : Color::white(), 2);
    return finish;
}

// Builds the destination with its picture, name label and burst effects. Without a `locationTag`
// the label is left out and LocationName stays unset, so users of the control have to allow for
// that.
GameObject* RoadContent::LastDestinationTemplate(Transform* holder, GameObject* locationTag) {
    GameObject* destination = GameObject::Create("Last Destination", holder);
    destination->tag = "LastDestination";
    auto* control = destination->AddComponent<LastDestinationControl>();
    GameObject* monument = GameObject::Create("Monument", destination->transform());
    auto* picture = monument->AddComponent<engine::SpriteRenderer>();
    picture->sprite = Picture(true);
    picture->sortingOrder = 3;
    control->Monument = monument;
    if (locationTag) {
        GameObject* label = engine::Instantiate(locationTag, destination->transform(), false);
        label->name = "Location Name";
        control->LocationName = label->GetComponentInChildren<LocationControl>(true);
        // The name sits centred under the picture.
        if (LocationControl* name = control->LocationName.get()) {
            name->textAllignMent = TextAllignMent::Middle;
            auto* icon = name->LocationIndiator.get();
            // Keeps the icon the copied tag came with, if it has one, and blanks its text, so the
            // template carries no leftover name.
            name->setSpriteAndName(icon ? icon->sprite : nullptr, "");
        }
    }
    // Bursts come from small one-shot squares; the effect templates.
    for (int i = 0; i < 3; ++i) {
        // The bursts hang under `holder`, not under the destination. Hues of 0, 1/3 and 2/3 make
        // them reddish, greenish and bluish.
        GameObject* burst = Box(holder, "Monument Burst " + std::to_string(i), {}, {0.3f, 0.3f},
                                Color::HSVToRGB(i / 3.0f, 0.7f, 1.0f), 4);
        burst->AddComponent<DestroyAfterTime>()->duration = 1.2f;
        control->MonumentParticle[static_cast<std::size_t>(i)] = burst;
    }
    FillDestinations(*control);
    // Switched off last, once the tables are filled, so the destination has to be activated before
    // it shows.
    destination->SetActive(false);
    return destination;
}

// Fills two groups of parallel tables, one for cities and one, with the Normal prefix, for
// ordinary destinations. Within a group the same index means the same destination, so a new one
// needs an entry in each table of its group. Positions are offsets, here equal for a whole table.
void RoadContent::FillDestinations(LastDestinationControl& d) {
    constexpr int N = LastDestinationControl::CITY_ENTRIES;
    // The picture above the drop point, its name under it.
    d.monumentPosition.assign(N, Vector3{0.0f, 1.9f, 0.0f});
    d.locationNamePosition.assign(N, Vector3{-0.9f, 0.85f, 0.0f});
    d.monumentScale.assign(N, 0.6f);
    d.locationGap.assign(N, Vector3{0.4f, 0.0f, 0.0f});
    d.ParticlePadding.assign(N, Vector3{1.8f, 2.5f, 0.0f});
    // Final destinations: the road's end turns at most cities.
    d.PlacementType = {1, 3, 2, 0, 3, 1, 2, 0, 3, 2, 1, 0, 3, 1};
    d.NormalMonumentPosition.assign(NORMAL_DESTINATIONS, Vector3{0.0f, 1.8f, 0.0f});
    d.NormalLocationNamePosition.assign(NORMAL_DESTINATIONS, Vector3{-0.9f, 0.85f, 0.0f});
    d.NormalMonumentScale.assign(NORMAL_DESTINATIONS, 0.7f);
    d.NormalLocationGap.assign(NORMAL_DESTINATIONS, Vector3{0.4f, 0.0f, 0.0f});
    // Names, general types and placement types go together by index: 1 is "Tech Park", of type
    // "Work", with placement 3. The three lists hold ten entries each.
    d.NormalMonumentName = {"Post Office",  "Tech Park",   "City Office",   "High School", "Green Homes",
                            "Central Mall", "Grand Hotel", "City Hospital", "Sky Tower",   "Old Library"};
    d.NormalLocatioinGeneralTypes = {"Post Office", "Work",  "Office",   "School", "Home",
                                     "Mall",        "Hotel", "Hospital", "Office", "Library"};
    d.NormalPlacementType = {0, 3, 2, 0, 1, 3, 0, 2, 1, 0};
    // The ten slots of a list point to one and the same cached sprite.
    d.monumentSprite.assign(10, Picture(true));
    d.NormalMonumentSprite.assign(10, Picture(false));
}

// ---- Tables ----

const std::vector<std::string>& RoadContent::CityNames() {
    static const std::vector<std::string> names = {"New York",    "London", "Cairo",        "Pisa",          "Paris",
                                                   "Sydney",      "Moscow", "Agra",         "San Francisco", "Rio",
                                                   "Los Angeles", "Seoul",  "Washington DC"};
    return names;
}

const std::vector<Color>& RoadContent::CityColors() {
    // Light tints: the city card under them is dark.
    static const std::vector<Color> colours = {
        {0.7f, 0.85f, 1.0f},  {1.0f, 0.75f, 0.75f}, {1.0f, 0.9f, 0.6f},  {0.75f, 1.0f, 0.75f}, {0.95f, 0.8f, 1.0f},
        {0.65f, 0.95f, 1.0f}, {1.0f, 0.8f, 0.7f},   {1.0f, 0.85f, 0.6f}, {1.0f, 0.75f, 0.85f}, {0.7f, 1.0f, 0.8f},
        {0.85f, 0.8f, 1.0f},  {0.7f, 0.9f, 0.95f},  {0.8f, 0.85f, 1.0f}};
    return colours;
}

// Darker counterparts to CityColors, in the same city order.
const std::vector<Color>& RoadContent::CityBannerColors() {
    static const std::vector<Color> colours = {
        {0.1f, 0.3f, 0.7f},    {0.7f, 0.1f, 0.15f}, {0.65f, 0.45f, 0.05f}, {0.15f, 0.5f, 0.2f}, {0.5f, 0.15f, 0.55f},
        {0.0f, 0.45f, 0.6f},   {0.6f, 0.15f, 0.1f}, {0.55f, 0.35f, 0.05f}, {0.6f, 0.1f, 0.35f}, {0.05f, 0.5f, 0.25f},
        {0.35f, 0.25f, 0.65f}, {0.1f, 0.4f, 0.5f},  {0.25f, 0.25f, 0.6f}};
    return colours;
}

// One more entry than there are cities: index 13 has no partner in CityNames, so a loop over this
// table must not use its index there unchecked.
const std::vector<std::string>& RoadContent::MonumentNames() {
    static const std::vector<std::string> names = {
        "Statue of Liberty", "Big Ben",       "Pyramids of Giza", "Leaning Tower",        "Eiffel Tower",
        "Opera House",       "Red Square",    "Taj Mahal",        "Golden Gate",          "Christ the Redeemer",
        "Hollywood Sign",    "N Seoul Tower", "Capitol",          "Empire State Building"};
    return names;
}

// Use size() when picking a call, so that texts can be added or removed here alone.
const std::vector<std::string>& RoadContent::CallTexts() {
    static const std::vector<std::string> calls = {"Taxi! Over here!", "Hey Taxi!", "I need a ride!",
                                                   "Pick me up, please!", "Taxi, stop here!"};
    return calls;
}

} // namespace taxi
