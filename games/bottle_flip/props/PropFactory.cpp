/*
 * Turns a PropDef, a kind name with a position and named numbers, into engine objects under a
 * room, and tells beforehand where a prop's top and wind will be. One table ties each kind to its
 * builder and, where the top can move, to a function that widens the surface's ranges. Build runs
 * Check, computes the surface, passes it to the builder and marks the top; Surface and Wind give
 * the same figures without creating anything. Defaults for missing values stand both in the
 * builders and in the range functions, so the two must be changed together.
 */
#include "games/bottle_flip/props/PropFactory.h"

#include "games/bottle_flip/props/CarryProps.h"
#include "games/bottle_flip/props/EffectProps.h"
#include "games/bottle_flip/props/ShelfMovers.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace bottle_flip {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

constexpr float DEPTH = 1.4f;      // props are a little shallower than the furniture
constexpr float BOARD = 0.25f;     // a shelf board's thickness
// Tops are centred on z 0 and larger z lies further back, so a look at this depth stays clear of
// the landing area.
constexpr float WALL_Z = 1.45f;    // in front of the room's back wall
constexpr float MIN_WIDTH = 0.95f; // narrower tops leave no landing margin

const Color WOOD(0.72f, 0.5f, 0.3f, 1.0f);
const Color METAL(0.75f, 0.78f, 0.82f, 1.0f);
const Color DARK(0.2f, 0.2f, 0.24f, 1.0f);

// --- Pieces ----------------------------------------------------------------

Color Shade(const Color& c, float f) {
    // Scales the colour and leaves alpha alone: WOOD at 0.8 becomes (0.576, 0.4, 0.24).
    return {c.r * f, c.g * f, c.b * f, c.a};
}

GameObject* Visual(Transform* parent, const std::string& name, PrimitiveType type, const Vector3& at,
                   const Vector3& size, const Color& color) {
    GameObject* piece = engine::PrimitiveMesh::CreateObject(type, name, parent);
    piece->transform()->SetLocalPosition(at);
    // The size is a scale on the primitive. A cube takes it as its full extent, but the cylinder
    // is 2 high to begin with, so a y of 0.5 makes it 1 high.
    piece->transform()->SetLocalScale(size);
    piece->GetComponent<engine::MeshRenderer>()->material()->SetColor(color);
    return piece;
}

engine::MeshRenderer* RendererOf(GameObject* piece) {
    return piece->GetComponent<engine::MeshRenderer>();
}

// Each call makes a new material, so recolouring one prop's material leaves the other props alone.
std::shared_ptr<engine::Material> Flat(const Color& color) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    return material;
}

// Centre and size are in the object's own space, so the builders must allow for where they put its
// origin.
engine::BoxCollider* Solid(GameObject* object, const Vector3& centre, const Vector3& size) {
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetCenter(centre);
    box->SetSize(size);
    return box;
}

// Reports overlaps without stopping the bottle, which is why it can lie over a solid top.
engine::BoxCollider* Trigger(GameObject* object, const Vector3& centre, const Vector3& size) {
    engine::BoxCollider* box = Solid(object, centre, size);
    box->SetIsTrigger(true);
    return box;
}

// The body is placed by code: forces do not push it, and it does not fall when nothing holds it.
engine::Rigidbody* Kinematic(GameObject* object) {
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    return body;
}

Transform* Anchor(Transform* parent, const std::string& name, const Vector3& at) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    return object->transform();
}

// The three points of a top, under the object that carries it.
void MarkTop(GameObject* object, const PropSurface& s) {
    // The builders put their origins in different places, the middle for a shelf and the left end
    // for a car. The points are therefore set in world space from the room's position, which makes
    // the object's own offset drop out. With s from 2 to 3.5 and top 1.2 in a room at the origin,
    // the middle point lands at (2.75, 1.2, 0).
    auto* marker = object->AddComponent<RoomObject>();
    Transform* room = object->transform()->parent();
    auto point = [&](const char* name, float x, float y) {
        Transform* t = Anchor(object->transform(), name, {0, 0, 0});
        // An object without a parent is measured from the world origin.
        const Vector3 base = room ? room->position() : Vector3(0, 0, 0);
        t->SetPosition(base + Vector3(x, y, 0.0f));
        return t;
    };
    marker->startPoint = point("TopStart", s.x0, s.top);
    marker->endPoint = point("TopEnd", s.x1, s.top);
    marker->topPoint = point("TopMiddle", (s.x0 + s.x1) * 0.5f, s.top);
}

// A box standing on the floor from x0 to x1 up to `top`, its collider on the
// object (whose origin is the box's middle) and its look under it.
GameObject* StandingBox(Transform* room, const std::string& name, const PropSurface& s, const Color& color,
                        GameObject** look = nullptr) {
    GameObject* object = GameObject::Create(name, room);
    const float w = s.x1 - s.x0;
    // For x0 2, x1 3.5 and top 1.2 the origin is (2.75, 0.6), so the upper face lies at 0.6 in
    // local space. The builders call that value `half` and stack their pieces from it.
    object->transform()->SetLocalPosition({(s.x0 + s.x1) * 0.5f, s.top * 0.5f, 0.0f});
    Solid(object, {0, 0, 0}, {w, s.top, DEPTH});
    GameObject* body = Visual(object->transform(), "Look", PrimitiveType::Cube, {0, 0, 0}, {w, s.top, DEPTH}, color);
    // Handed out for callers that change the box's material later.
    if (look)
        *look = body;
    return object;
}

engine::ParticleSystem* Particles(Transform* parent, const std::string& name, const Vector3& at, const Color& a,
                                  const Color& b, float speed, float rate) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    // Silent until some component calls Play, and then looping until it calls Stop.
    particles->main.playOnAwake = false;
    particles->main.loop = true;
    particles->main.startLifetime = engine::MinMaxCurve(0.5f, 1.0f);
    // Each particle draws its speed from 60 to 100 percent of the given value: 2.5 gives 1.5 to
    // 2.5.
    particles->main.startSpeed = engine::MinMaxCurve(speed * 0.6f, speed);
    particles->main.startSize = engine::MinMaxCurve(0.06f, 0.14f);
    particles->main.startColor = engine::MinMaxGradient(a, b);
    // Particles already in the air stay where they are when the prop moves.
    particles->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    particles->emission.rateOverTime = rate;
    particles->shape.radius = 0.1f;
    return particles;
}

// An animator whose controller goes from "Idle" to `active` on `enter`,
// back on each of `back`; `pose` shows a state's look on the object.
engine::Animator* TouchAnimator(GameObject* object, const std::string& enter, const std::vector<std::string>& back,
                                std::function<void(GameObject&, float)> pose) {
    // The parameters are added before the transitions that name them. Both clips run the same
    // `pose`, just with different curves, so one function describes rest and touch alike.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter(enter, engine::AnimatorControllerParameterType::Trigger);
    for (const std::string& name : back)
        controller->AddParameter(name, engine::AnimatorControllerParameterType::Trigger);
    auto idleClip = std::make_shared<engine::AnimationClip>(object->name + "Idle");
    idleClip->SetLength(1.0f);
    // A flat zero curve: while idle, the pose keeps being written at 0, which undoes what the
    // active clip left.
    idleClip->AddCurve(engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 0.0f}}), pose);
    auto activeClip = std::make_shared<engine::AnimationClip>(object->name + "Active");
    activeClip->SetLength(0.6f);
    // Swings to the full pose at 0.15 seconds and eases to 0.6 of it, where it holds until a
    // transition leaves the state.
    activeClip->AddCurve(engine::AnimationCurve({{0.0f, 0.0f}, {0.15f, 1.0f}, {0.6f, 0.6f}}), pose);
    engine::AnimatorState& idle = controller->AddState("Idle", idleClip);
    engine::AnimatorState& active = controller->AddState("Active", activeClip);
    // The 0.0 threshold plays no part, since a trigger is either set or not.
    idle.AddTransition(active).AddCondition(engine::AnimatorConditionMode::If, 0.0f, enter);
    for (const std::string& name : back)
        active.AddTransition(idle).AddCondition(engine::AnimatorConditionMode::If, 0.0f, name);
    // With no trigger to lead back, the active state would last for ever, so it returns by itself
    // at the end of one full pass of its clip.
    if (back.empty()) {
        engine::AnimatorStateTransition& done = active.AddTransition(idle);
        done.hasExitTime = true;
        done.exitTime = 1.0f;
    }
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return animator;
}

// --- Kinds -----------------------------------------------------------------

struct Kind {
    const char* name;
    // Decides whether Surface answers, whether Build marks a top and whether Check demands a width
    // and a height.
    bool hasTop;
    // The builder hands back its root object through the reference. It receives the surface with
    // the motion ranges already in it, but the builders use the resting x0, x1 and top.
    std::function<void(const PropDef&, const PropSurface&, GameObject*&, Transform*)> build;
    std::function<void(const PropDef&, PropSurface&)> motion; // ranges and launch, for a kind with a top
};

// The definition's position is the left end of the top, at landing height. A missing width gives
// 0, which Check refuses for kinds with a top.
PropSurface TopOf(const PropDef& p) {
    PropSurface s;
    s.x0 = p.at.x;
    s.x1 = p.at.x + p.Value("width", 0.0f);
    s.top = p.at.y;
    return s;
}

// Two brackets from a board's back edge to the wall, about its middle.
void Brackets(Transform* board, float middle, float w) {
    // The board's back edge is at 0.7 and the wall at 1.45, so the gap is 0.75 and its middle
    // 1.075. The extra 0.1 of length sinks the bracket 0.05 into each side. As children of the
    // board they travel with it.
    for (float at : {middle - w * 0.25f, middle + w * 0.25f})
        Visual(board, "Bracket", PrimitiveType::Cube, {at, -BOARD * 0.5f - 0.1f, (DEPTH * 0.5f + WALL_Z) * 0.5f},
               {0.08f, 0.2f, WALL_Z - DEPTH * 0.5f + 0.1f}, DARK);
}

// A floating shelf board: the "Shelf" anchor holds the ShelfObject, its
// "Board" child the body the movers drive.
GameObject* ShelfBoard(Transform* room, const PropSurface& s, GenericInteractive::Mode mode, GameObject*& shelf) {
    // Two objects on purpose: the anchor stays at the resting place and the board moves under it,
    // so the movers' ranges are offsets from rest. The anchor goes out through `shelf` and the
    // board is returned for the movers.
    shelf = GameObject::Create("Shelf", room);
    // Half a board below the landing height: a top of 2.0 puts the centre at 1.875 and the upper
    // face at exactly 2.0.
    shelf->transform()->SetLocalPosition({(s.x0 + s.x1) * 0.5f, s.top - BOARD * 0.5f, 0.0f});
    shelf->AddComponent<ShelfObject>()->mode = mode;
    GameObject* board = GameObject::Create("Board", shelf->transform());
    const float w = s.x1 - s.x0;
    Solid(board, {0, 0, 0}, {w, BOARD, DEPTH});
    Kinematic(board);
    Visual(board->transform(), "Look", PrimitiveType::Cube, {0, 0, 0}, {w, BOARD, DEPTH}, WOOD);
    // Hangs directly under the board with its front flush, from z -0.7 to -0.6.
    Visual(board->transform(), "Edge", PrimitiveType::Cube, {0, -BOARD * 0.5f - 0.03f, -DEPTH * 0.5f + 0.05f},
           {w, 0.06f, 0.1f}, Shade(WOOD, 0.8f));
    Brackets(board->transform(), 0.0f, w);
    return board;
}

// Adds a mover to the body and lists it with the shelf, so the shelf can reach it. The enabled
// flag is set before the mover is listed.
template <class M> M* AddMover(GameObject* board, ShelfObject* shelf, bool enabled) {
    auto* mover = board->AddComponent<M>();
    mover->SetEnabled(enabled);
    shelf->movers.emplace_back(mover);
    return mover;
}

void BuildHorizontal(const PropDef& p, const PropSurface& s, GameObject*& root, Transform* room) {
    GameObject* board = ShelfBoard(room, s, GenericInteractive::Mode::HorizontalMove, root);
    auto* mover = AddMover<HorizontalMover>(board, root->GetComponent<ShelfObject>(), true);
    // These two defaults are repeated in the "horizontalShelf" table entry; if they differ,
    // Surface reports a range the shelf does not keep to.
    mover->minX = p.Value("min", -0.5f);
    mover->maxX = p.Value("max", 0.5f);
    mover->timeAnim = p.Value("time", 3.0f);
    mover->timeAnimRndBias = p.Value("bias", 1.0f);
}

void BuildVertical(const PropDef& p, const PropSurface& s, GameObject*& root, Transform* room) {
    GameObject* board = ShelfBoard(room, s, GenericInteractive::Mode::VerticalMove, root);
    auto* mover = AddMover<VerticalMover>(board, root->GetComponent<ShelfObject>(), true);
    // Offsets in height from the resting board, with the same defaults as the "verticalShelf"
    // entry.
    mover->minY = p.Value("min", -0.5f);
    mover->maxY = p.Value("max", 0.5f);
    mover->timeAnim = p.Value("time", 3.0f);
    mover->timeAnimRndBias = p.Value("bias", 0.5f);
}

// Two motions, both disabled: the shelf starts the one it picks.
void BuildRandomShelf(const PropDef& p, const PropSurface& s, GameObject*& root, Transform* room) {
    GameObject* board = ShelfBoard(room, s, GenericInteractive::Mode::HorizontalMove, root);
    auto* shelf = root->GetComponent<ShelfObject>();
    // Both movers sit on the same board, so they start disabled to keep them from moving it
    // together. Their separate keys, minX to maxY, let one definition limit both directions.
    auto* across = AddMover<HorizontalMover>(board, shelf, false);
    across->minX = p.Value("minX", -0.4f);
    across->maxX = p.Value("maxX", 0.4f);
    auto* up = AddMover<VerticalMover>(board, shelf, false);
    up->minY = p.Value("minY", -0.3f);
    up->maxY = p.Value("maxY", 0.3f);
}

// The breaking shelf turns about its left end: the board's origin.
void BuildBreaking(const PropDef& p, const PropSurface& s, GameObject*& root, Transform* room) {
    root = GameObject::Create("Shelf", room);
    // The origin is the left end instead of the middle, because a rotation turns about the origin.
    // Collider and looks are shifted right by half the width to make up for it.
    root->transform()->SetLocalPosition({s.x0, s.top - BOARD * 0.5f, 0.0f});
    auto* shelf = root->AddComponent<ShelfObject>();
    shelf->mode = GenericInteractive::Mode::BreakRight;
    GameObject* board = GameObject::Create("Board", root->transform());
    const float w = s.x1 - s.x0;
    Solid(board, {w * 0.5f, 0, 0}, {w, BOARD, DEPTH});
    Kinematic(board);
    Visual(board->transform(), "Look", PrimitiveType::Cube, {w * 0.5f, 0, 0}, {w, BOARD, DEPTH}, Shade(WOOD, 0.9f));
    Brackets(board->transform(), w * 0.5f, w);
    // Sits at 70 percent of the width and 0.01 in front of the board's face, so the two surfaces
    // do not flicker through each other.
    Visual(board->transform(), "Crack", PrimitiveType::Cube, {w * 0.7f, 0, -DEPTH * 0.5f - 0.01f},
           {0.05f, BOARD, 0.02f}, DARK);
    auto* mover = AddMover<BreakRightMover>(board, shelf, true);
    // A negative angle about z turns clockwise, which lowers the right end while the left end
    // stays put.
    mover->angleTurn = p.Value("angle", -30.0f);
    mover->timeAnim = p.Value("time", 3.0f);
}

// A floor robot whose top is the landing; its hand reaches out in front.
void BuildCleaner(const PropDef& p, const PropSurface& s, GameObject*& root, Transform* room) {
    root = GameObject::Create("CleanerBase", room);
    // The origin is on the floor under the middle of the top, so the body's pieces are raised by
    // half the height.
    root->transform()->SetLocalPosition({(s.x0 + s.x1) * 0.5f, 0.0f, 0.0f});
    auto* shelf = root->AddComponent<ShelfObject>();
    shelf->mode = GenericInteractive::Mode::HorizontalMove;
    GameObject* cleaner = GameObject::Create("Cleaner", root->transform());
    const float w = s.x1 - s.x0;
    Solid(cleaner, {0, s.top * 0.5f, 0}, {w, s.top, DEPTH});
    Kinematic(cleaner);
    Visual(cleaner->transform(), "Look", PrimitiveType::Cube, {0, s.top * 0.5f, 0}, {w, s.top, DEPTH},
           Color(0.3f, 0.55f, 0.6f, 1.0f));
    Visual(cleaner->transform(), "Stripe", PrimitiveType::Cube, {0, s.top * 0.8f, -DEPTH * 0.5f - 0.01f},
           {w, 0.08f, 0.02f}, Color(0.95f, 0.8f, 0.2f, 1.0f));
    Transform* hand = Anchor(cleaner->transform(), "CleanerHand", {w * 0.5f, 0.12f, -0.3f});
    // Stretches the hand along x. The brush begins at the hand's origin, running from 0 to 0.4, so
    // a scale of 2 makes it reach 0.8 to the right while its root stays at the robot's side.
    hand->SetLocalScale({p.Value("hand", 1.0f), 1.0f, 1.0f});
    Visual(hand, "Brush", PrimitiveType::Cube, {0.2f, 0, 0}, {0.4f, 0.16f, 0.5f}, DARK);
    auto* mover = AddMover<CleanerMover>(cleaner, shelf, true);
    // The mover gets the anchor and not the brush, so the brush keeps its size and offset within
    // it.
    mover->cleanerHand = hand;
    mover->minX = p.Value("min", -0.5f);
    mover->maxX = p.Value("max", 0.5f);
    mover->firstPathTime = p.Value("first", 2.0f);
    mover->secondPathTime = p.Value("second", 4.0f);
}

void Wheel(Transform* parent, const std::string& name, float x, float y, float r, float z,
           std::vector<engine::Ref<Transform>>* wheels) {
    // The anchor is the wheel's axle and keeps its own rotation free, because the tyre's turn sits
    // one level below it.
    Transform* wheel = Anchor(parent, name, {x, y, z});
    GameObject* tyre = Visual(wheel, "Tyre", PrimitiveType::Cylinder, {0, 0, 0}, {r * 2.0f, 0.08f, r * 2.0f}, DARK);
    // The cylinder stands upright by default; a quarter turn about x lays its axis along z, so it
    // rolls along x.
    tyre->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    Visual(wheel, "Spoke", PrimitiveType::Cube, {0, 0, z < 0 ? -0.05f : 0.05f}, {r * 1.6f, 0.06f, 0.02f}, METAL);
    // Pass null for wheels that nobody needs to reach afterwards.
    if (wheels)
        wheels->emplace_back(wheel);
}

// The moving props' origin is their left end on the floor; a resetter puts
// them back when their room is disabled.
GameObject* Rider(Transform* room, const std::string& name, const PropSurface& s) {
    GameObject* object = GameObject::Create(name, room);
    // The place is set before the resetter is added, so the pose that its Awake records is the
    // resting one.
    object->transform()->SetLocalPosition({s.x0, 0.0f, 0.0f});
    Kinematic(object);
    // Just the position is put back; rotation and velocity switches stay off.
    auto* resetter = object->AddComponent<RoomObjectResetter>();
    resetter->resetPosition = true;
    return object;
}

// Hangs under the room, not under the prop: as a child of the prop it would move along and could
// not be reached. The default of 1 is repeated in the departX ranges of the car and the
// skateboard.
Transform* Destination(Transform* room, const std::string& name, const PropDef& p, const PropSurface& s) {
    return Anchor(room, name, {s.x0 + p.Value("drive", 1.0f), 0.0f, 0.0f});
}

void BuildCar(const PropDef& p, const PropSurface& s, GameObject*& root, Transform* room) {
    root = Rider(room, "MonsterCar", s);
    const float w = s.x1 - s.x0, h = s.top;
    // Leaves 0.2 free above the floor and ends at the top: for h 1.0 it spans 0.2 to 1.0. Check
    // demands a top above 0.2, which keeps this height positive.
    Solid(root, {w * 0.5f, h * 0.5f + 0.1f, 0}, {w, h - 0.2f, 1.1f});
    auto* car = root->AddComponent<MonsterCar>();
    car->thisTransform = root->transform();
    car->duration = p.Value("duration", 2.0f);
    car->destination = Destination(room, "CarDestination", p, s);
    Transform* t = root->transform();
    Visual(t, "Body", PrimitiveType::Cube, {w * 0.5f, h * 0.55f, 0}, {w, h * 0.5f, 1.1f},
           Color(0.85f, 0.2f, 0.2f, 1.0f));
    // Its roof meets the landing height: the centre at 0.88 h plus half of 0.24 h gives h.
    Visual(t, "Cabin", PrimitiveType::Cube, {w * 0.4f, h * 0.88f, 0}, {w * 0.5f, h * 0.24f, 0.9f},
           Color(0.55f, 0.8f, 0.95f, 1.0f));
    // At most 0.3, and less on a low car: h 0.8 gives 0.24. The same value is the axle's height,
    // so the wheels stand on the floor.
    const float r = std::min(0.3f, h * 0.3f);
    // The index picks a corner: odd ones go to the right end, and the first two to the front side
    // at z -0.6.
    for (int i = 0; i < 4; ++i)
        Wheel(t, "Wheel" + std::to_string(i), i % 2 ? w - r : r, r, r, i < 2 ? -0.6f : 0.6f, &car->wheels);
    GameObject* lamp = GameObject::Create("CarLight", t);
    lamp->transform()->SetLocalPosition({w + 0.1f, h * 0.55f, -0.4f});
    auto* light = lamp->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->range = 3.0f;
    light->color = Color(1.0f, 0.95f, 0.7f, 1.0f);
    // Light and halo start dark; the car component gets references to both.
    light->SetEnabled(false);
    car->carLight = light;
    GameObject* halo = Visual(t, "LightHalo", PrimitiveType::Sphere, {w + 0.02f, h * 0.55f, -0.45f},
                              {0.22f, 0.22f, 0.1f}, Color(1.0f, 0.95f, 0.5f, 1.0f));
    halo->SetActive(false);
    car->lightHalo = halo;
}

void BuildSkateboard(const PropDef& p, const PropSurface& s, GameObject*& root, Transform* room) {
    root = Rider(room, "Skateboard", s);
    const float w = s.x1 - s.x0, h = s.top;
    // Solid just as deep as the deck, from h - 0.12 to h, so the space between the wheels stays
    // open.
    Solid(root, {w * 0.5f, h - 0.06f, 0}, {w, 0.12f, 1.0f});
    // A thin sensor lying on the deck, from h to h + 0.24, on the same object as the mover.
    Trigger(root, {w * 0.5f, h + 0.12f, 0}, {w, 0.24f, 1.0f});
    auto* board = root->AddComponent<SkateboardMover>();
    board->thisTransform = root->transform();
    board->duration = p.Value("duration", 2.0f);
    board->destination = Destination(room, "SkateboardDestination", p, s);
    Visual(root->transform(), "Deck", PrimitiveType::Cube, {w * 0.5f, h - 0.06f, 0}, {w, 0.12f, 1.0f},
           Color(0.25f, 0.6f, 0.3f, 1.0f));
    // Fills the space under the deck: h 0.5 leaves 0.38, so the radius is 0.19. The lower bound of
    // 0.05 keeps a very low board's wheels from vanishing or turning negative.
    const float r = std::max(0.05f, (h - 0.12f) * 0.5f);
    for (int i = 0; i < 4; ++i)
        Wheel(root->transform(), "Wheel" + std::to_string(i), i % 2 ? w - 0.25f : 0.25f, r, r, i < 2 ? -0.4f : 0.4f,
              nullptr);
}

void BuildWasher(const PropDef&, const PropSurface& s, GameObject*& root, Transform* room) {
    GameObject* look = nullptr;
    root = StandingBox(room, "WashingMachine", s, Color(0.95f, 0.95f, 0.97f, 1.0f), &look);
    Kinematic(root);
    auto* machine = root->AddComponent<WashingMachine>();
    machine->thisTransform = root->transform();
    // The box's own look is the renderer whose material changes, which is why StandingBox was
    // asked for it.
    machine->thisRenderer = RendererOf(look);
    // The same colour as the box was built with, so the first switch back to this material shows
    // no jump. Change both together.
    machine->wachingOff = Flat(Color(0.95f, 0.95f, 0.97f, 1.0f));
    machine->wachingOn = Flat(Color(0.8f, 0.9f, 1.0f, 1.0f));
    GameObject* door = Visual(root->transform(), "Door", PrimitiveType::Cylinder, {0, 0, -DEPTH * 0.5f - 0.02f},
                              {s.top * 0.55f, 0.03f, s.top * 0.55f}, Color(0.45f, 0.6f, 0.75f, 1.0f));
    door->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
}

// Toasts stand in the toaster's slots, out of the bottle's plane, kinematic
// and on "IgnoreCollision" until the throw.
engine::Rigidbody* Toast(Transform* toaster, const std::string& name, float y, float z) {
    GameObject* toast = GameObject::Create(name, toaster);
    toast->tag = "Toaster";
    // Placed before the resetter is added further down, so the slot is the pose it records.
    toast->transform()->SetLocalPosition({0.0f, y, z});
    Solid(toast, {0, 0, 0}, {0.5f, 0.4f, 0.06f});
    auto* body = toast->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(0.5f);
    const int ignore = engine::LayerMask::NameToLayer("IgnoreCollision");
    // A project without that layer yields a negative index; the toast then keeps its default
    // layer.
    if (ignore >= 0)
        toast->SetLayer(ignore);
    Visual(toast->transform(), "Look", PrimitiveType::Cube, {0, 0, 0}, {0.5f, 0.4f, 0.06f},
           Color(0.9f, 0.7f, 0.4f, 1.0f));
    auto* resetter = toast->AddComponent<RoomObjectResetter>();
    // A thrown toast can be moved, turned and still flying, so all three parts are restored.
    resetter->resetPosition = resetter->resetRotation = resetter->resetRigidbody = true;
    resetter->thisRigidbody = body;
    return body;
}

void BuildToaster(const PropDef&, const PropSurface& s, GameObject*& root, Transform* room) {
    root = StandingBox(room, "Toaster", s, Color(0.8f, 0.82f, 0.86f, 1.0f));
    const float w = s.x1 - s.x0, half = s.top * 0.5f;
    Visual(root->transform(), "Slots", PrimitiveType::Cube, {0, half + 0.01f, 0}, {w * 0.6f, 0.02f, 0.9f}, DARK);
    // The sensor has its own child object, which keeps its contacts apart from those of the solid
    // box and of the kick zone.
    auto* toaster = GameObject::Create("ToastPlate", root->transform())->AddComponent<RoomToaster>();
    Trigger(toaster->gameObject(), {0, half + 0.15f, 0}, {w, 0.3f, 1.0f});
    // Both toasts start in the slots at z -0.36 and 0.36, with their centres 0.05 above the upper
    // face. Being 0.4 high, they stand a quarter out of the toaster above that: 0.25 shows and
    // 0.15 is sunk in.
    toaster->firstToast = Toast(root->transform(), "Toast1", half + 0.05f, -0.36f);
    toaster->secondToast = Toast(root->transform(), "Toast2", half + 0.05f, 0.36f);
    GameObject* kick = GameObject::Create("ToastKick", root->transform());
    // Twice as high as the plate's sensor: it covers 0 to 0.6 above the toaster, the plate 0 to
    // 0.3.
    Trigger(kick, {0, half + 0.3f, 0}, {w, 0.6f, 1.0f});
    kick->AddComponent<ToasterKick>(); // its bottle is the scene's
}

void BuildChair(const PropDef& p, const PropSurface& s, GameObject*& root, Transform* room) {
    root = GameObject::Create("Chair", room);
    // The origin is the floor under the left end, so a turn of the root swings the whole chair
    // about that point.
    root->transform()->SetLocalPosition({s.x0, 0.0f, 0.0f});
    const float w = s.x1 - s.x0, h = s.top;
    // One block from the floor to the seat. The back rises above it as a look without a collider
    // here, behind the landing line.
    Solid(root, {w * 0.5f, h * 0.5f, 0}, {w, h, 1.2f});
    auto* body = root->AddComponent<engine::Rigidbody>();
    // Held in place by being kinematic; the mass matters once the body is released to physics.
    body->SetIsKinematic(true);
    body->SetMass(3.0f);
    auto* chair = root->AddComponent<FaillingChair>();
    chair->rotation = p.Value("rotation", 45.0f);
    chair->time = p.Value("time", 1.0f);
    const Color fabric(0.55f, 0.3f, 0.6f, 1.0f);
    Transform* t = root->transform();
    Visual(t, "Seat", PrimitiveType::Cube, {w * 0.5f, h - 0.15f, 0}, {w, 0.3f, 1.2f}, fabric);
    Visual(t, "Back", PrimitiveType::Cube, {w * 0.5f, h + 0.6f, 0.55f}, {w, 1.2f, 0.15f}, Shade(fabric, 0.85f));
    for (int i = 0; i < 4; ++i)
        Visual(t, "Leg" + std::to_string(i), PrimitiveType::Cube,
               {i % 2 ? w - 0.1f : 0.1f, (h - 0.3f) * 0.5f, i < 2 ? -0.5f : 0.5f}, {0.12f, h - 0.3f, 0.12f}, WOOD);
    // Added after the root was placed, so the upright chair is the pose it returns to.
    auto* resetter = root->AddComponent<RoomObjectResetter>();
    resetter->resetPosition = resetter->resetRotation = resetter->resetRigidbody = true;
    resetter->thisRigidbody = body;
}

// A dark ring (sub-mesh 0) under a raised plate (sub-mesh 1), so the
// burner's second material is the plate that glows; in the cylinder's
// space, -1 to 1 high.
std::shared_ptr<engine::Mesh> BurnerMesh() {
    const auto part = engine::PrimitiveMesh::Create(PrimitiveType::Cylinder);
    // Copied once, as both parts reuse the same indices with a different vertex offset.
    const std::vector<int> triangles = part->triangles();
    auto mesh = engine::Mesh::Create("Burner");
    // With the lifts below, the ring spans -1 to -0.5 and the plate -0.5 to 1, so they meet
    // without a gap. The plate has 0.8 of the ring's radius, which leaves a dark rim.
    const Vector3 scale[2] = {{1.0f, 0.25f, 1.0f}, {0.8f, 0.75f, 0.8f}};
    const float lift[2] = {-0.75f, 0.25f};
    std::vector<int> parts[2];
    for (int i = 0; i < 2; ++i) {
        // Where this part's vertices begin in the joined mesh. The cylinder's indices count from
        // 0, so without this offset the plate's triangles would point at the ring.
        const int first = mesh->vertexCount();
        for (std::size_t v = 0; v < part->vertices.size(); ++v) {
            const Vector3 p = part->vertices[v];
            mesh->vertices.emplace_back(p.x * scale[i].x, p.y * scale[i].y + lift[i], p.z * scale[i].z);
            // The normals are copied unscaled: the sides keep pointing straight out and the caps
            // straight up or down, as x and z shrink alike.
            mesh->normals.push_back(part->normals[v]);
            mesh->uv.push_back(part->uv[v]);
        }
        for (int index : triangles)
            parts[i].push_back(first + index);
    }
    // The count comes first, so that both indices exist when the triangles are assigned.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(parts[0], 0);
    mesh->SetTriangles(parts[1], 1);
    return mesh;
}

void BuildStove(const PropDef& p, const PropSurface& s, GameObject*& root, Transform* room) {
    root = StandingBox(room, "KitchenStove", s, Color(0.9f, 0.9f, 0.88f, 1.0f));
    const float w = s.x1 - s.x0, half = s.top * 0.5f;
    // Covers 0 to 1.2 above the upper face, next to the box's solid collider on the same object.
    Trigger(root, {0, half + 0.6f, 0}, {w, 1.2f, 1.0f}); // the steam above the burners
    auto* stove = root->AddComponent<KitchenStove>();
    stove->duration = p.Value("duration", 1.0f);
    // The pivot is the door's upper edge: the panel hangs half its height below it, so turning the
    // hinge swings the door instead of spinning it about its middle.
    Transform* hinge = Anchor(root->transform(), "DoorHinge", {0, half * 0.4f, -DEPTH * 0.5f - 0.03f});
    Visual(hinge, "Door", PrimitiveType::Cube, {0, -s.top * 0.25f, 0}, {w * 0.8f, s.top * 0.5f, 0.04f}, DARK);
    stove->door = hinge;
    // Beside where the bottle lands, so its glow shows.
    GameObject* burner = Visual(root->transform(), "Burner", PrimitiveType::Cylinder, {w * 0.25f, half + 0.08f, 0.2f},
                                {0.8f, 0.08f, 0.8f}, DARK);
    // The joined mesh keeps the cylinder's bounds, so the position and scale given above still
    // fit.
    burner->GetComponent<engine::MeshFilter>()->SetMesh(BurnerMesh());
    // One material for each sub-mesh in order, ring first and plate second. Swapping them would
    // make the rim glow in place of the plate.
    RendererOf(burner)->SetSharedMaterials({Flat(DARK), Flat(Color(0.3f, 0.3f, 0.3f, 1.0f))});
    stove->stoveBurner = RendererOf(burner);
    engine::ParticleSystem* smoke =
        Particles(root->transform(), "Smoke", {0, half + 0.2f, 0.45f}, Color(0.85f, 0.85f, 0.85f, 0.7f),
                  Color(0.6f, 0.6f, 0.62f, 0.5f), 1.0f, 12.0f);
    // Overrides the helper's setting: this system is shown by activating its object, not by a call
    // to Play, so it must start by itself.
    smoke->main.playOnAwake = true;
    smoke->gameObject()->SetActive(false);
    stove->smoke = smoke->gameObject();
}

void BuildLamp(const PropDef&, const PropSurface& s, GameObject*& root, Transform* room) {
    root = StandingBox(room, "RoomLamp", s, Shade(WOOD, 0.85f));
    const float half = s.top * 0.5f;
    auto* lamp = root->AddComponent<RoomLamp>();
    // A cylinder scaled 0.5 is 1 high, so the pole starts on the upper face and ends 1 above it.
    // At z 0.55 it stands behind the landing line.
    Visual(root->transform(), "Pole", PrimitiveType::Cylinder, {0, half + 0.5f, 0.55f}, {0.06f, 0.5f, 0.06f}, METAL);
    GameObject* shade = Visual(root->transform(), "Shade", PrimitiveType::Cylinder, {0, half + 1.05f, 0.55f},
                               {0.6f, 0.2f, 0.6f}, Color(0.7f, 0.65f, 0.5f, 1.0f));
    lamp->lampMesh = RendererOf(shade);
    // The off material repeats the shade's building colour; keep the two equal, or the lamp
    // changes its look the first time it is turned off.
    lamp->lampOffMat = Flat(Color(0.7f, 0.65f, 0.5f, 1.0f));
    lamp->lampOnMat = Flat(Color(1.0f, 0.95f, 0.6f, 1.0f));
    GameObject* bulb = GameObject::Create("LampLight", root->transform());
    bulb->transform()->SetLocalPosition({0, half + 0.9f, 0.3f});
    auto* light = bulb->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->range = 4.0f;
    light->color = Color(1.0f, 0.9f, 0.6f, 1.0f);
    // RoomLamp takes an enabled light to mean that it is already on, so a light left enabled here
    // would block the first touch.
    light->SetEnabled(false);
    lamp->lampLight = light;
}

void BuildMicrowave(const PropDef&, const PropSurface& s, GameObject*& root, Transform* room) {
    root = StandingBox(room, "RoomMicrowave", s, WOOD);
    const float w = s.x1 - s.x0, half = s.top * 0.5f;
    Visual(root->transform(), "Oven", PrimitiveType::Cube, {0, half - 0.25f, -0.05f}, {w * 0.9f, 0.5f, 1.32f},
           Color(0.3f, 0.3f, 0.33f, 1.0f));
    // The oven's front lies at z -0.71 and the window spans -0.74 to -0.72, just ahead of it, so
    // the glow is not hidden. It sits left of the middle.
    GameObject* window = Visual(root->transform(), "Window", PrimitiveType::Cube, {-w * 0.1f, half - 0.25f, -0.73f},
                                {w * 0.5f, 0.32f, 0.02f}, Color(0.15f, 0.15f, 0.2f, 1.0f));
    auto* oven = root->AddComponent<RoomMicrowave>();
    oven->microwaveMesh = RendererOf(window);
    // Equal to the window's building colour, as this is the look that returns after a touch.
    oven->microwaveOffMat = Flat(Color(0.15f, 0.15f, 0.2f, 1.0f));
    oven->microwaveOnMat = Flat(Color(1.0f, 0.85f, 0.4f, 1.0f));
}

void BuildCooler(const PropDef&, const PropSurface& s, GameObject*& root, Transform* room) {
    root = StandingBox(room, "WaterCooler", s, Color(0.92f, 0.94f, 0.96f, 1.0f));
    const float half = s.top * 0.5f;
    // Centre and half height are both 0.35, so the jug stands right on the upper face.
    Visual(root->transform(), "Jug", PrimitiveType::Cylinder, {0, half + 0.35f, 0.5f}, {0.5f, 0.35f, 0.5f},
           Color(0.5f, 0.75f, 1.0f, 0.8f));
    auto* cooler = root->AddComponent<WaterCooler>();
    // Made silent by the helper; WaterCooler starts the stream on a touch and stops it on leaving.
    cooler->particles = Particles(root->transform(), "Bubbles", {0, half + 0.2f, 0.5f}, Color(0.7f, 0.9f, 1.0f, 1.0f),
                                  Color(0.4f, 0.7f, 1.0f, 1.0f), 0.8f, 15.0f);
}

void BuildCandy(const PropDef&, const PropSurface& s, GameObject*& root, Transform* room) {
    root = StandingBox(room, "CandyMachine", s, Color(0.85f, 0.2f, 0.25f, 1.0f));
    const float half = s.top * 0.5f;
    Visual(root->transform(), "Globe", PrimitiveType::Sphere, {0, half + 0.35f, 0.5f}, {0.6f, 0.6f, 0.4f},
           Color(0.9f, 0.95f, 1.0f, 0.7f));
    auto* machine = root->AddComponent<CandyMachine>();
    // Faster and denser than the cooler's stream. It loops, so CandyMachine's timer is what ends
    // it.
    machine->emitter = Particles(root->transform(), "Candies", {0, half + 0.3f, 0.5f}, Color(1.0f, 0.3f, 0.6f, 1.0f),
                                 Color(0.3f, 0.9f, 0.4f, 1.0f), 2.5f, 20.0f);
}

void BuildLoudspeaker(const PropDef&, const PropSurface& s, GameObject*& root, Transform* room) {
    root = StandingBox(room, "RoomLoudspeaker", s, Color(0.15f, 0.15f, 0.17f, 1.0f));
    GameObject* cone = Visual(root->transform(), "Cone", PrimitiveType::Cylinder, {0, 0, -DEPTH * 0.5f - 0.02f},
                              {0.5f, 0.03f, 0.5f}, Color(0.4f, 0.4f, 0.45f, 1.0f));
    cone->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    // Must be the trigger name that RoomLoudspeaker sends. The empty list means no trigger leads
    // back, so the cone pulses once and returns to rest.
    engine::Animator* animator = TouchAnimator(root, "Loudspeaker", {}, [](GameObject& o, float v) {
        // The cone is looked up by name, so renaming the visual stops the pulse without an error.
        // Its diameter goes from 0.5 to 0.7 at the peak.
        if (Transform* c = o.transform()->Find("Cone"))
            c->SetLocalScale({0.5f + 0.2f * v, 0.03f, 0.5f + 0.2f * v});
    });
    root->AddComponent<RoomLoudspeaker>()->thisAnimator = animator;
}

void BuildCushion(const PropDef& p, const PropSurface& s, GameObject*& root, Transform* room) {
    root = StandingBox(room, "Pouf", s, Color(0.95f, 0.55f, 0.3f, 1.0f));
    const float w = s.x1 - s.x0, half = s.top * 0.5f;
    Visual(root->transform(), "Cushion", PrimitiveType::Cube, {0, half + 0.04f, 0}, {w * 0.95f, 0.08f, DEPTH * 0.95f},
           Color(1.0f, 0.75f, 0.4f, 1.0f));
    // The component is added first, because the controller takes its parameter names from the
    // component's own fields.
    auto* touch = root->AddComponent<ColliderAnimator>();
    touch->animator =
        TouchAnimator(root, touch->animTrigOnCollide, {touch->animTrigOnLeave, touch->animTrigWhenDisabled},
                      [w](GameObject& o, float v) {
                          if (Transform* c = o.transform()->Find("Cushion"))
                              c->SetLocalScale({w * (0.95f + 0.05f * v), 0.08f * (1.0f - 0.6f * v), DEPTH * 0.95f});
                      });
    root->AddComponent<ColliderSound>()->soundOnCollide = p.Name("sound", "cushion_squeak");
}

void BuildGiftBox(const PropDef&, const PropSurface& s, GameObject*& root, Transform* room) {
    root = StandingBox(room, "SurprizeBox", s, Color(0.3f, 0.5f, 0.9f, 1.0f));
    const float w = s.x1 - s.x0, half = s.top * 0.5f;
    // An anchor level with the box's upper edge carries the lid, so the lid can be moved through
    // it without touching the box.
    Transform* cover = Anchor(root->transform(), "BoxCover", {0, half, 0});
    Visual(cover, "Lid", PrimitiveType::Cube, {0, 0.06f, 0}, {w + 0.08f, 0.12f, DEPTH + 0.08f},
           Color(0.25f, 0.42f, 0.8f, 1.0f));
    Visual(root->transform(), "Ribbon", PrimitiveType::Cube, {0, 0, -DEPTH * 0.5f - 0.01f}, {0.15f, s.top, 0.02f},
           Color(1.0f, 0.85f, 0.2f, 1.0f));
    root->AddComponent<SurprizeBox>()->BoxCover = cover;
}

// Shared by the fan's builder and PropFactory::Wind, so the zone that is reported is also the zone
// that is built. The values are distances from the fan, and x0 to y1 come out in the room's
// coordinates.
WindZone ZoneOf(const PropDef& p) {
    WindZone z;
    z.fanX = p.at.x;
    z.x0 = p.at.x - p.Value("zoneLeft", 0.3f);
    z.x1 = p.at.x + p.Value("zoneRight", 1.2f);
    z.y0 = p.at.y - p.Value("zoneDown", 0.8f);
    z.y1 = p.at.y + p.Value("zoneUp", 0.8f);
    z.maxDistance = p.Value("maxDistance", 2.0f);
    z.blowPower = p.Value("power", 10.0f);
    return z;
}

// A wall fan: its trigger reaches over the gap, its look stays by the wall.
void BuildFan(const PropDef& p, const PropSurface&, GameObject*& root, Transform* room) {
    const WindZone z = ZoneOf(p);
    root = GameObject::Create("DeskFan", room);
    root->transform()->SetLocalPosition({p.at.x, p.at.y, 0.0f});
    // The zone is turned back into the fan's own space. For a fan at x 2 the defaults give 1.7 to
    // 3.2, so the centre is 2.45 - 2 = 0.45 and the width 1.5.
    Trigger(root, {(z.x0 + z.x1) * 0.5f - z.fanX, (z.y0 + z.y1) * 0.5f - p.at.y, 0}, {z.x1 - z.x0, z.y1 - z.y0, 1.0f});
    auto* fan = root->AddComponent<DeskFanBlow>();
    fan->maxDistance = z.maxDistance;
    fan->blowPower = z.blowPower;
    Transform* t = root->transform();
    // Reaches from z 0.65 back to the wall at 1.45.
    Visual(t, "Bracket", PrimitiveType::Cube, {-0.1f, 0, WALL_Z - 0.4f}, {0.1f, 0.1f, 0.8f}, METAL);
    GameObject* blades =
        Visual(t, "Blades", PrimitiveType::Cylinder, {0, 0, 0.9f}, {0.7f, 0.04f, 0.7f}, Color(0.6f, 0.8f, 0.9f, 1.0f));
    // Turned about z so that the blades' axis runs along x, the direction in which the zone is
    // longest by default.
    blades->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    engine::ParticleSystem* wind =
        Particles(t, "Wind", {0.2f, 0, 0.4f}, Color(1, 1, 1, 0.5f), Color(0.8f, 0.9f, 1, 0.3f), 3.0f, 10.0f);
    wind->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    fan->windBlowParticles = wind;
}

// Hanging chimes over a gap: any collider passing rings and swings them.
void BuildChime(const PropDef& p, const PropSurface&, GameObject*& root, Transform* room) {
    root = GameObject::Create("WindChime", room);
    root->transform()->SetLocalPosition({p.at.x, p.at.y, 0.0f});
    const float w = p.Value("width", 1.0f), h = p.Value("height", 1.5f);
    // Centred on the given position, whereas the chimes hang from the upper edge of this area and
    // further back.
    Trigger(root, {0, 0, 0}, {w, h, 1.0f});
    // The pivot is at the upper end of the string, so a rotation swings everything below it like a
    // pendulum.
    Transform* mobile = Anchor(root->transform(), "Mobile", {0, h * 0.5f, 0.8f});
    Visual(mobile, "String", PrimitiveType::Cube, {0, -0.3f, 0}, {0.03f, 0.6f, 0.03f}, DARK);
    Visual(mobile, "Bar", PrimitiveType::Cube, {0, -0.6f, 0}, {0.8f, 0.05f, 0.05f}, WOOD);
    // Every tube's upper end is at -0.65: the centre drops by 0.05 a step while half the length
    // grows by the same amount. The lower ends run from -1.25 down to -1.55.
    for (int i = 0; i < 4; ++i)
        Visual(mobile, "Tube" + std::to_string(i), PrimitiveType::Cylinder, {-0.3f + 0.2f * i, -0.95f - 0.05f * i, 0},
               {0.08f, 0.3f + 0.05f * i, 0.08f}, METAL);
    // Created before its animator, as the trigger names are read from it.
    auto* animator = root->AddComponent<TriggerAnimator>();
    animator->animator =
        TouchAnimator(root, animator->animTrigOnCollide, {animator->animTrigOnLeave, animator->animTrigWhenDisabled},
                      [](GameObject& o, float v) {
                          // The pivot is found by name; renaming it would leave the chimes still.
                          // The swing peaks at 25 degrees and holds at 15 until a trigger leads
                          // back.
                          if (Transform* m = o.transform()->Find("Mobile"))
                              m->SetLocalRotation(engine::Quaternion::Euler(0, 0, 25.0f * v));
                      });
    root->AddComponent<TriggerSound>()->soundOnTrigger = p.Name("sound", "chime_ring");
}

// Grey static for the television, repeated as its offset scrolls.
std::shared_ptr<engine::Texture2D> NoiseTexture() {
    auto texture = engine::Texture2D::Create(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // A fixed pattern, the same on every run, with v from 0 to 1 in steps of a sixteenth.
            // At x 1, y 2 the sum is 7 + 26 + 2 = 35, the remainder 1 and v 0.0625, so red is
            // 0.3375.
            const float v = static_cast<float>((x * 7 + y * 13 + (x * y) % 11) % 17) / 16.0f;
            texture->SetPixel(x, y, Color(0.3f + 0.6f * v, 0.3f + 0.6f * v, 0.35f + 0.6f * v, 1.0f));
        }
    texture->name = "TelevisionNoise";
    // The offset moves the picture past the texture's edge, where anything but repeating would
    // show smears.
    texture->wrapMode = engine::TextureWrapMode::Repeat;
    texture->filterMode = engine::FilterMode::Point;
    // Pixel writes take effect on the texture once they are applied, so this stays after the loop.
    texture->Apply();
    return texture;
}

void BuildTelevision(const PropDef& p, const PropSurface&, GameObject*& root, Transform* room) {
    root = GameObject::Create("Television", room);
    root->transform()->SetLocalPosition({p.at.x, p.at.y, 0.0f});
    Transform* t = root->transform();
    Visual(t, "Frame", PrimitiveType::Cube, {0, 0, WALL_Z}, {1.6f, 1.0f, 0.04f}, DARK);
    GameObject* screen =
        Visual(t, "Screen", PrimitiveType::Cube, {0, 0, WALL_Z - 0.15f}, {1.4f, 0.8f, 0.02f}, Color::white());
    RendererOf(screen)->material()->SetMainTexture(NoiseTexture());
    auto* noise = root->AddComponent<UVNoise>();
    // UVNoise fetches the material from this renderer when it is enabled; without the renderer the
    // screen stays still.
    noise->renderModel = RendererOf(screen);
}

void BuildPicture(const PropDef& p, const PropSurface&, GameObject*& root, Transform* room) {
    root = GameObject::Create("Picture", room);
    root->transform()->SetLocalPosition({p.at.x, p.at.y, 0.0f});
    Transform* t = root->transform();
    const Color tone(p.Value("red", 0.9f), p.Value("green", 0.6f), p.Value("blue", 0.3f), 1.0f);
    Visual(t, "Frame", PrimitiveType::Cube, {0, 0, WALL_Z}, {0.9f, 0.7f, 0.06f}, Shade(WOOD, 0.7f));
    // Its back touches the frame's front at z 1.42, so the canvas shows and the frame forms a
    // border around it.
    Visual(t, "Canvas", PrimitiveType::Cube, {0, 0, WALL_Z - 0.04f}, {0.75f, 0.55f, 0.02f}, tone);
    auto* offset = root->AddComponent<PositionOffsetRandomizer>();
    // Both z values are 0, so the random shift moves the picture along the wall and not away from
    // it.
    offset->offsetFrom = {p.Value("fromX", -0.3f), p.Value("fromY", -0.2f), 0.0f};
    offset->offsetTo = {p.Value("toX", 0.3f), p.Value("toY", 0.2f), 0.0f};
}

// A mover's top may be anywhere between its two ends.
void Slide(const PropDef& p, PropSurface& s, const char* lo, const char* hi, float dlo, float dhi, bool vertical) {
    // The range is an offset from the resting top and goes into arrival and departure alike, as
    // the shelf may be anywhere on its path at both moments. The other axis is untouched, so
    // randomShelf can call this twice.
    const Span range{p.Value(lo, dlo), p.Value(hi, dhi)};
    if (vertical)
        s.arriveY = s.departY = range;
    else
        s.arriveX = s.departX = range;
}

const std::vector<Kind>& Table() {
    // Built on first use and unchanged afterwards, so pointers into it stay valid. A null motion
    // means that the top rests where TopOf puts it. The order here is also the order of Kinds.
    static const std::vector<Kind> table = {
        {"horizontalShelf", true, BuildHorizontal,
         [](const PropDef& p, PropSurface& s) { Slide(p, s, "min", "max", -0.5f, 0.5f, false); }},
        {"verticalShelf", true, BuildVertical,
         [](const PropDef& p, PropSurface& s) { Slide(p, s, "min", "max", -0.5f, 0.5f, true); }},
        {"randomShelf", true, BuildRandomShelf,
         [](const PropDef& p, PropSurface& s) {
             Slide(p, s, "minX", "maxX", -0.4f, 0.4f, false);
             Slide(p, s, "minY", "maxY", -0.3f, 0.3f, true);
         }},
        {"breakingShelf", true, BuildBreaking,
         // Touched, it starts turning down at its right end; the bottle leaves
         // within a few frames.
         [](const PropDef&, PropSurface& s) {
             s.departY = {-0.1f, 0.0f};
         }},
        {"cleaner", true, BuildCleaner,
         [](const PropDef& p, PropSurface& s) {
             // From where it stands to maxX, then between minX and maxX.
             s.arriveX = s.departX = {std::min(p.Value("min", -0.5f), 0.0f), std::max(p.Value("max", 0.5f), 0.0f)};
         }},
        {"car", true, BuildCar,
         [](const PropDef& p, PropSurface& s) {
             // Just the departure widens: the bottle lands on a resting car, which may then have
             // driven any part of its way.
             s.departX = {0.0f, p.Value("drive", 1.0f)};
         }},
        {"skateboard", true, BuildSkateboard,
         [](const PropDef& p, PropSurface& s) {
             // Same default distance as Destination uses.
             s.departX = {0.0f, p.Value("drive", 1.0f)};
         }},
        {"washer", true, BuildWasher,
         [](const PropDef&, PropSurface& s) {
             s.departX = {-0.1f, 0.1f};
         }},
        {"toaster", true, BuildToaster, [](const PropDef&, PropSurface& s) { s.launches = true; }},
        // It starts tipping back at the touch: the seat rises a little first.
        {"chair", true, BuildChair,
         [](const PropDef&, PropSurface& s) {
             s.departX = {-0.15f, 0.0f};
             s.departY = {0.0f, 0.25f};
         }},
        {"stove", true, BuildStove, nullptr},
        {"lamp", true, BuildLamp, nullptr},
        {"microwave", true, BuildMicrowave, nullptr},
        {"cooler", true, BuildCooler, nullptr},
        {"candy", true, BuildCandy, nullptr},
        {"loudspeaker", true, BuildLoudspeaker, nullptr},
        {"pouf", true, BuildCushion, nullptr},
        {"giftBox", true, BuildGiftBox, nullptr},
        {"fan", false, BuildFan, nullptr},
        {"chime", false, BuildChime, nullptr},
        {"television", false, BuildTelevision, nullptr},
        {"picture", false, BuildPicture, nullptr},
    };
    return table;
}

// Exact, case-sensitive match; null for an unknown name. The result points into the static table,
// so callers may keep it.
const Kind* Find(const std::string& name) {
    for (const Kind& kind : Table())
        if (name == kind.name)
            return &kind;
    return nullptr;
}

} // namespace

// Made once from the table, so a new table entry shows up here by itself.
const std::vector<std::string>& PropFactory::Kinds() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Kind& kind : Table())
            n.emplace_back(kind.name);
        return n;
    }();
    return names;
}

// Returns an empty string for a buildable prop, otherwise the first problem found. The unknown
// kind comes first because the later tests read the table entry.
std::string PropFactory::Check(const PropDef& prop) {
    const Kind* kind = Find(prop.kind);
    if (!kind)
        return "no prop is called " + prop.kind;
    // Rules out NaN and infinity before the comparisons below, since a NaN would slip through
    // tests such as `<` and `>`.
    for (const auto& [key, value] : prop.values)
        if (!std::isfinite(value))
            return key + " is not a number";
    if (kind->hasTop) {
        // A missing width reads as 0 and is refused too. The message prints the limit as 0.950000.
        if (prop.Value("width", 0.0f) < MIN_WIDTH)
            return "its top is narrower than " + std::to_string(MIN_WIDTH);
        // Written as a negated `>` so that a NaN height is refused as well; the loop above covers
        // the named values, not the position.
        if (!(prop.at.y > 0.2f))
            return "its top is not above the floor";
    }
    // Tested just when given, as the builders' own defaults are positive. Zero is refused along
    // with negative values.
    for (const char* key : {"time", "duration", "first", "second"})
        if (prop.values.count(key) && !(prop.values.at(key) > 0.0f))
            return std::string(key) + " is not positive";
    // A missing end counts as 0 here. The builders' defaults lie on either side of 0, so a single
    // given end that passes is also in order with the default for the other: a lone min of -0.2
    // passes and pairs with 0.5.
    for (const auto& [lo, hi] : {std::pair{"min", "max"}, std::pair{"minX", "maxX"}, std::pair{"minY", "maxY"}})
        if (prop.Value(lo, 0.0f) > prop.Value(hi, 0.0f))
            return std::string(lo) + " lies above " + hi;
    // A negative distance would turn the departure range of 0 to drive upside down. 0 is allowed
    // and means that the prop stays put.
    if (prop.Value("drive", 0.0f) < 0.0f)
        return "it drives backwards";
    return {};
}

// Returns the prop's root object, or null after logging the reason when Check refuses it, so
// callers must handle null.
engine::GameObject* PropFactory::Build(const PropDef& prop, engine::Transform* room) {
    const std::string error = Check(prop);
    if (!error.empty()) {
        engine::LogError(engine::Str("Props: ", prop.kind, " is not built: ", error));
        return nullptr;
    }
    // Cannot be null here, as Check has refused unknown kinds.
    const Kind* kind = Find(prop.kind);
    // Kinds without a top get an empty surface, which their builders leave unread.
    const PropSurface surface = Surface(prop).value_or(PropSurface{});
    GameObject* root = nullptr;
    kind->build(prop, surface, root, room);
    // Runs after the builder, as the points hang under the root that it creates.
    if (root && kind->hasTop)
        MarkTop(root, surface);
    return root;
}

// Works from the definition alone and does not run Check, so it also answers for a prop that Build
// would refuse. Empty for unknown kinds and for those without a top.
std::optional<PropSurface> PropFactory::Surface(const PropDef& prop) {
    const Kind* kind = Find(prop.kind);
    if (!kind || !kind->hasTop)
        return std::nullopt;
    PropSurface s = TopOf(prop);
    // Starts from the resting top and lets the kind widen the ranges; a kind without a motion
    // function keeps what TopOf set.
    if (kind->motion)
        kind->motion(prop, s);
    return s;
}

// Empty for everything but a fan. The kind is compared by name here, so renaming it in the table
// means changing this line as well.
std::optional<WindZone> PropFactory::Wind(const PropDef& prop) {
    if (prop.kind != "fan")
        return std::nullopt;
    return ZoneOf(prop);
}

} // namespace bottle_flip
