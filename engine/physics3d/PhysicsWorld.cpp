/*
 * Drives Bullet for the engine: it filters pairs, holds the global settings, advances the step and
 * shows the resulting poses. Layer and body rules are applied when a pair forms, and again per
 * child for compound shapes, so a layer change has to put the objects in again. In a step,
 * transform edits and moves go in before Bullet runs, and contacts and poses come out after it.
 * Poses written to transforms are stamped, which keeps the next sync from taking them for edits by
 * game code.
 */
#include "engine/physics3d/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyInterpolation.h"
#include "engine/physics/PhysicsReceivers.h"
#include "engine/physics3d/BulletConversions.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorldLibrary.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/pointer/ColliderPresses.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

namespace {

const PhysicsMessages<Collider, Collision> MESSAGES{
    {&Behaviour::OnCollisionEnter, &Behaviour::OnCollisionStay, &Behaviour::OnCollisionExit},
    {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
    {&Behaviour::OnTriggerEnter, &Behaviour::OnTriggerStay, &Behaviour::OnTriggerExit},
    {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"},
};

// The world the compound child callback asks about layers.
PhysicsWorld* activeWorld = nullptr;

// Replaces Bullet's default, the product: frictions 0.6 and 0.2 give 0.4 here instead of 0.12.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// Bullet asks this for single shapes inside compounds, where the broadphase could not judge the
// layer. The shapes' user pointers must therefore hold their Collider; a shape without one is let
// through.
bool ChildLayersCollide(const btCollisionShape* s0, const btCollisionShape* s1) {
    auto* a = static_cast<const Collider*>(s0->getUserPointer());
    auto* b = static_cast<const Collider*>(s1->getUserPointer());
    if (!a || !b || !activeWorld)
        return true;
    return activeWorld->LayersCollide(a->gameObject()->layer(), b->gameObject()->layer());
}

} // namespace

// ---- the library ------------------------------------------------------------

PhysicsWorld::Library::Library(PhysicsWorld& owner) : owner(owner) {
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Bullet then refreshes the boxes of active objects only, so whatever moves a static or
    // sleeping object must see to its box.
    world.setForceUpdateAllAabbs(false);
    // With this callback set, Bullet asks needBroadphaseCollision instead of comparing filter
    // groups and masks.
    world.getPairCache()->setOverlapFilterCallback(this);
    gCalculateCombinedFrictionCallback = AverageFriction;
    gCalculateCombinedRestitutionCallback = AverageRestitution;
    gCompoundChildShapePairCallback = ChildLayersCollide;
}

// Sums up an object for the pair filter. An object owned by a collider is looked for first: it is
// a static collider or a trigger, and a trigger still names the body it moves with. Otherwise the
// object is a body, standing for all its solids.
PhysicsWorld::Library::Side PhysicsWorld::Library::Describe(const btCollisionObject* o) {
    Side s;
    if (Collider* c = OwnCollider(o)) {
        s.valid = true;
        s.body = c->attachedRigidbody();
        s.trigger = c->isTrigger();
        s.layer = c->gameObject()->layer();
    } else if (Rigidbody* rb = BodyOf(o)) {
        s.valid = true;
        s.body = rb;
        s.dynamic = !rb->isKinematic();
        // A compound's children may sit on other layers: those are checked per child.
        s.checkLayer = rb->rt.solids.size() == 1;
        s.layer = s.checkLayer ? rb->rt.solids.front()->gameObject()->layer() : 0;
    }
    return s;
}

bool PhysicsWorld::Library::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    Side a = Describe(static_cast<const btCollisionObject*>(p0->m_clientObject));
    Side b = Describe(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!a.valid || !b.valid)
        return false;
    // Colliders of one body do not meet each other, its own triggers included. The null test keeps
    // two sides without a body from counting as the same body.
    if (a.body && a.body == b.body)
        return false;
    if (a.checkLayer && b.checkLayer && !owner.LayersCollide(a.layer, b.layer))
        return false;
    // Triggers meet anything that has a body; solids need a dynamic side.
    if (a.trigger || b.trigger)
        return a.body || b.body;
    // Kinematic against static, or kinematic against kinematic, ends here with false: neither side
    // could be pushed.
    return a.dynamic || b.dynamic;
}

namespace {

bool Resting(const btCollisionObject* o) {
    return o->isStaticOrKinematicObject() || !o->isActive();
}

bool IsTrigger(const btCollisionObject* o) {
    const Collider* c = OwnCollider(o);
    return c && c->isTrigger();
}

// Writes twelve floats, nine of the rotation matrix and three of the origin, so a pair fills the
// 24 of needsCollision.
void PoseOf(const btCollisionObject* o, float* out) {
    const btTransform& t = o->getWorldTransform();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            *out++ = static_cast<float>(t.getBasis()[row][column]);
    for (int axis = 0; axis < 3; ++axis)
        *out++ = static_cast<float>(t.getOrigin()[axis]);
}

} // namespace

// Bullet's own test refuses a pair when both objects are inactive, which would end a trigger
// overlap once its body falls asleep. Trigger pairs are therefore judged here during the step:
// tested while either side is moving, and at rest only when no kept result holds for their poses.
bool PhysicsWorld::Library::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    // Queries and everything outside the step ask the library's question.
    if (!lib.stepping || (!IsTrigger(a) && !IsTrigger(b)))
        return btCollisionDispatcher::needsCollision(a, b);
    if (!a->checkCollideWith(b) || !b->checkCollideWith(a))
        return false;
    if (!Resting(a) || !Resting(b))
        return true;
    // Ordering by address gives the pair one key, whichever way round Bullet names the two.
    if (b < a)
        std::swap(a, b);
    const std::uint64_t step = lib.owner.stepIndex;
    Kept& kept = lib.resting[{a, b}];
    // Asked again within the test (the pair's algorithm making its manifold).
    if (kept.testedStep == step)
        return true;
    float poses[24];
    PoseOf(a, poses);
    PoseOf(b, poses + 12);
    if (kept.overlap.Holds(poses, lib.generation, step))
        return false;
    kept.overlap.Keep(poses, lib.generation, step);
    kept.testedStep = step;
    return true;
}

// Kept results are keyed by address, and a later object may get the address of a freed one. The
// raised generation goes into Holds with the poses to tell such results apart.
void PhysicsWorld::Library::RemoveObject(btCollisionObject* object) {
    ++generation;
    world.removeCollisionObject(object);
}

void PhysicsWorld::Library::RemoveBody(btRigidBody* body) {
    ++generation;
    world.removeRigidBody(body);
}

// Must get the index of the step just run: entries not marked with it are dropped, so pairs that
// have parted do not pile up.
void PhysicsWorld::Library::ForgetUnseen(std::uint64_t step) {
    std::erase_if(resting, [step](const auto& entry) { return entry.second.overlap.step != step; });
}

// ---- life -----------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : lib(std::make_unique<Library>(*this)), events(MESSAGES) {
    activeWorld = this;
    // A world first asked for in the middle of a frame has missed that frame's BeginFrame, so the
    // state is taken from the engine's phase.
    events.SetInFrame(Engine::Exists() && Engine::Current().Phase() != FramePhase::Idle);
    if (Engine::Exists()) {
        presses = &ColliderPresses::Get();
        presses->AddPicker(this);
    }
}

PhysicsWorld::~PhysicsWorld() {
    // The press module was made first, so it is still there.
    if (presses)
        presses->RemovePicker(this);
    // Components normally leave first; free whatever remains.
    for (Collider* c : colliders.Items()) {
        if (c->rt.object) {
            // Bullet's world holds bare pointers, so the object leaves it before being deleted.
            lib->RemoveObject(c->rt.object);
            delete c->rt.object;
        }
        // The component may outlive the world; a fresh Runtime leaves it with null pointers
        // instead of dangling ones.
        c->rt = Collider::Runtime{};
    }
    for (Rigidbody* b : bodies) {
        if (b->rt.body) {
            lib->RemoveBody(b->rt.body);
            delete b->rt.body;
        }
        delete b->rt.compound;
        b->rt = Rigidbody::Runtime{};
    }
    if (activeWorld == this)
        activeWorld = nullptr;
    gCompoundChildShapePairCallback = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
    return Engine::Current().System<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() {
    return Engine::Exists() ? Engine::Current().FindSystem<PhysicsWorld>() : nullptr;
}

// ---- settings ---------------------------------------------------------------

void PhysicsWorld::SetGravity(const Vector3& value) {
    gravityValue = value;
    // Bullet hands the new value to active bodies only; the loop below reaches the sleeping ones
    // and wakes them.
    lib->world.setGravity(ToBt(value));
    for (Rigidbody* rb : bodies)
        GravityChanged(*rb);
}

void PhysicsWorld::GravityChanged(Rigidbody& rb) {
    btRigidBody* body = rb.rt.body;
    if (!body)
        return;
    if (rb.gravityOn) {
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(ToBt(gravityValue));
    } else {
        // The flag is needed besides the zero, because addRigidBody would otherwise give the body
        // the world's gravity again.
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    // A sleeping body would ignore the new gravity and stay where it hangs.
    if (!rb.kinematic)
        body->activate(true);
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    return layers.Collide(layer1, layer2);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return !LayersCollide(layer1, layer2);
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!layers.SetIgnore(layer1, layer2, ignore))
        return;
    // Pairs are filtered when they form: put everything in again.
    for (Collider* c : colliders)
        if (c->rt.object) {
            lib->RemoveObject(c->rt.object);
            AddObject(c->rt.object);
        }
    for (Rigidbody* rb : bodies)
        ReaddBody(*rb);
}

void PhysicsWorld::AddObject(btCollisionObject* object) {
    // Every own object gets the same group and a full mask, as pairs are decided by
    // needBroadphaseCollision.
    lib->world.addCollisionObject(object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::ReaddBody(Rigidbody& rb) {
    if (!rb.rt.body || !rb.rt.body->isInWorld())
        return;
    lib->RemoveBody(rb.rt.body);
    lib->world.addRigidBody(rb.rt.body);
    // Also wakes a dynamic body: a box asleep on a floor whose layer is now ignored starts to
    // fall.
    GravityChanged(rb);
}

// ---- the step -----------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
    // ApplyDamping depends on the step length, so it is repeated only when that changes. lastDt
    // starts at 0.02, so a first step of 0.02 skips the loop.
    if (dt != lastDt) {
        lastDt = dt;
        for (Rigidbody* rb : bodies)
            rb->ApplyDamping(dt);
    }
    // Raised before anything else, so results kept by the dispatcher carry the number of this
    // step.
    ++stepIndex;
    SyncTransforms();
    for (Collider* c : colliders)
        RefreshReceivers(*c);
    ApplyMoves();
    // Triggers are placed on their bodies before the step, so overlaps are found at the moved
    // poses, and once more at the end for queries made between steps.
    FollowBodies();
    lib->stepping = true;
    // Zero substeps makes Bullet advance once by exactly dt, without saving up leftover time.
    lib->world.stepSimulation(dt, 0);
    lib->stepping = false;
    lib->ForgetUnseen(stepIndex);
    for (Rigidbody* rb : bodies) {
        btRigidBody* body = rb->rt.body;
        if (rb->kinematic)
            continue;
        btVector3 spin = body->getAngularVelocity();
        float limit = rb->maxSpin;
        // Scales the spin down and keeps its axis: with a limit of 7, (0, 14, 0) is multiplied by
        // 0.5 to (0, 7, 0). Zero spin never passes the strict test, so the division is by a
        // positive length.
        if (spin.length2() > limit * limit)
            body->setAngularVelocity(spin * (limit / spin.length()));
    }
    ReadContacts();
    WriteBack();
    FollowBodies();
}

void PhysicsWorld::ApplyMoves() {
    for (Rigidbody* rb : bodies) {
        auto& rt = rb->rt;
        btRigidBody* body = rt.body;
        // Taken for every body, moved or not, because the solver is about to change it.
        rt.preVelocity = FromBt(body->getLinearVelocity());
        rt.moved = false;
        if (!rt.hasMove && !rt.hasTurn)
            continue;
        btTransform pose = TransformPoseOf(*body, rt.comPosition, rt.comRotation);
        // A move without a turn keeps the current rotation, and a turn without a move the current
        // position.
        Vector3 position = rt.hasMove ? rt.moveTarget : FromBt(pose.getOrigin());
        Quaternion rotation = rt.hasTurn ? rt.turnTarget : FromBt(pose.getRotation());
        // Bullet's body sits at the center of mass, not at the transform. With the target (5, 0,
        // 0), no rotation and a center at (0, 1, 0), the body goes to (5, 1, 0).
        btTransform world = Pose(position, rotation) * Pose(rt.comPosition, rt.comRotation);
        body->setWorldTransform(world);
        // A kinematic body keeps its previous pose here, so the step gives it
        // the velocity of the move; a dynamic one is simply placed.
        if (!rb->kinematic)
            body->setInterpolationWorldTransform(world);
        body->activate(true);
        // A target serves one step; moved carries the news on to WriteBack.
        rt.hasMove = rt.hasTurn = false;
        rt.moved = true;
    }
}

void PhysicsWorld::FollowBodies() {
    for (Rigidbody* rb : bodies)
        for (Collider* c : rb->rt.triggers)
            PlaceOwnObject(*c);
}

void PhysicsWorld::WriteBack() {
    std::vector<Rigidbody*>& moved = movedScratch;
    moved.clear();
    for (Rigidbody* rb : bodies) {
        auto& rt = rb->rt;
        btRigidBody* body = rt.body;
        bool interpolated = rb->interpolationMode != RigidbodyInterpolation::None;
        // A kinematic body has a new pose only after a move in this step, a dynamic one only while
        // awake.
        if (rb->kinematic ? !rt.moved : !body->isActive()) {
            if (interpolated)
                rt.pose.Hold();
            continue;
        }
        btTransform pose = TransformPoseOf(*body, rt.comPosition, rt.comRotation);
        Vector3 position = FromBt(pose.getOrigin());
        Quaternion rotation = FromBt(pose.getRotation());
        if (interpolated)
            rt.pose.Advance(position, rotation);
        if (rt.pose.Shows(position, rotation))
            continue;
        rt.pose.Wrote(position, rotation);
        moved.push_back(rb);
    }
    // Setting a parent's transform carries its children along, so a child body written first would
    // be shifted off its pose.
    BodyInterpolation::ParentsFirst(moved);
    for (Rigidbody* rb : moved)
        rb->transform()->SetPositionAndRotation(rb->rt.pose.writtenPosition, rb->rt.pose.writtenRotation);
    // A kinematic move's velocity served its step's contacts only.
    for (Rigidbody* rb : bodies)
        if (rb->kinematic && rb->rt.moved) {
            rb->rt.body->setLinearVelocity(btVector3(0, 0, 0));
            rb->rt.body->setAngularVelocity(btVector3(0, 0, 0));
        }
    // Waits for the last write, so the stamps belong to the final poses.
    for (Rigidbody* rb : moved)
        Restamp(*rb);
}

// Hands BodyInterpolation the accessors it works with: the pose track, the mode test, the sync,
// the pose for this frame and the write to the transform. The simulated body itself keeps its
// pose; only the transform shows the in-between one.
void PhysicsWorld::PointerEvents() {
    BodyInterpolation::Show(
        bodies.Items(), [](Rigidbody& rb) -> BodyPoseTrack<Vector3, Quaternion>& { return rb.rt.pose; },
        [](const Rigidbody& rb) { return rb.interpolationMode != RigidbodyInterpolation::None; },
        [this](Rigidbody& rb) { SyncBody(rb); },
        [](const Rigidbody& rb, const BodyInterpolation::Frame& frame, Vector3& position, Quaternion& rotation) {
            const auto& pose = rb.rt.pose;
            if (rb.interpolationMode == RigidbodyInterpolation::Interpolate) {
                // Runs between the last two step poses: x from 1 to 2 at alpha 0.25 shows 1.25.
                position = Vector3::LerpUnclamped(pose.previousPosition, pose.currentPosition, frame.alpha);
                rotation = Quaternion::SlerpUnclamped(pose.previousRotation, pose.currentRotation, frame.alpha);
            } else {
                // Runs ahead of the last step instead: x of 2 at velocity 5 and ahead 0.01 shows
                // 2.05, with the rotation left as it was.
                position = pose.currentPosition + FromBt(rb.rt.body->getLinearVelocity()) * frame.ahead;
                rotation = pose.currentRotation;
            }
        },
        [](Rigidbody& rb, const Vector3& position, const Quaternion& rotation) {
            rb.transform()->SetPositionAndRotation(position, rotation);
            // Without fresh stamps on solids and triggers alike, the next sync would push the
            // shown pose into the body as an edit.
            for (Collider* c : rb.rt.solids)
                c->rt.syncedStamp = c->transform()->WorldChangeStamp();
            for (Collider* c : rb.rt.triggers)
                c->rt.syncedStamp = c->transform()->WorldChangeStamp();
        });
}

} // namespace engine
