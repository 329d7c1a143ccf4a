/*
 * Sets up and tears down the Box2D world, holds its settings and runs the fixed step. FixedStep
 * pushes transform edits in, turns move requests into velocities, steps the library, then restores
 * velocities, works out contact and trigger changes and writes poses back to transforms.
 * PointerEvents later shows in-between poses for interpolated bodies without changing the
 * simulated ones. Components keep their library state in their rt members, and stored change
 * stamps tell the world's own transform writes from edits made by others.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyInterpolation.h"
#include "engine/physics/PhysicsReceivers.h"
#include "engine/physics2d/Box2DConversions.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/pointer/ColliderPresses.h"

#include <box2d/box2d.h>

namespace engine {

namespace {

// Each row of methods is matched by position with the row of names under it: enter, stay, exit.
const PhysicsMessages<Collider2D, Collision2D> MESSAGES{
    {&Behaviour::OnCollisionEnter2D, &Behaviour::OnCollisionStay2D, &Behaviour::OnCollisionExit2D},
    {"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"},
    {&Behaviour::OnTriggerEnter2D, &Behaviour::OnTriggerStay2D, &Behaviour::OnTriggerExit2D},
    {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"},
};

} // namespace

// Passes the library's callbacks on to the world, which keeps the Box2D base classes out of the
// header. Box2D calls these from inside Step, when bodies and fixtures can't be made or destroyed.
struct Physics2DWorld::Callbacks : public b2ContactListener, public b2ContactFilter {
    explicit Callbacks(Physics2DWorld& owner) : owner(owner) {}
    void BeginContact(b2Contact* contact) override { owner.OnBeginContact(contact); }
    void EndContact(b2Contact* contact) override { owner.OnEndContact(contact); }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return owner.ShouldCollide(a, b); }
    Physics2DWorld& owner;
};

// ---- life -----------------------------------------------------------------

Physics2DWorld::Physics2DWorld()
    : callbacks(std::make_unique<Callbacks>(*this)), world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      events(MESSAGES) {
    // Box2D keeps these as raw pointers, so the callbacks object has to stay alive for as long as
    // they are set.
    world->SetContactListener(callbacks.get());
    world->SetContactFilter(callbacks.get());
    // A world first used in the middle of a frame has missed BeginFrame, so it takes the state
    // from the engine's phase.
    events.SetInFrame(Engine::Exists() && Engine::Current().Phase() != FramePhase::Idle);
    if (Engine::Exists()) {
        presses = &ColliderPresses::Get();
        presses->AddPicker(this);
    }
}

Physics2DWorld::~Physics2DWorld() {
    // The press module was made first, so it is still there.
    if (presses)
        presses->RemovePicker(this);
    // Components normally leave first; cut any that remain loose from the library.
    for (Collider2D* c : colliders)
        c->rt = Collider2D::Runtime{};
    // The reset above clears `registered`, so a collider destroyed later does not call back into
    // this world. Bodies likewise lose their pointers into it.
    for (Rigidbody2D* b : bodies) {
        b->rt.body = nullptr;
        b->rt.colliders.clear();
        b->rt.slot = -1;
    }
    // Unhooked before the world goes, so nothing can call into this object while it is being
    // destroyed.
    world->SetContactListener(nullptr);
    world->SetContactFilter(nullptr);
    world.reset();
}

Physics2DWorld& Physics2DWorld::Get() {
    return Engine::Current().System<Physics2DWorld>();
}

Physics2DWorld* Physics2DWorld::Find() {
    return Engine::Exists() ? Engine::Current().FindSystem<Physics2DWorld>() : nullptr;
}

// ---- settings ---------------------------------------------------------------

void Physics2DWorld::SetGravity(const Vector2& value) {
    gravityValue = value;
    world->SetGravity(ToB2(value));
    // Box2D does not apply gravity to sleeping bodies, so a resting one would ignore the new value
    // until something else woke it.
    for (Rigidbody2D* b : bodies)
        if (b->rt.body && b->rt.body->GetType() == b2_dynamicBody)
            b->rt.body->SetAwake(true);
}

bool Physics2DWorld::LayersCollide(int layer1, int layer2) const {
    return layers.Collide(layer1, layer2);
}

bool Physics2DWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return !LayersCollide(layer1, layer2);
}

void Physics2DWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!layers.SetIgnore(layer1, layer2, ignore))
        return;
    // Existing contacts are filtered again at the next step; wake everything so
    // resting bodies notice.
    for (Collider2D* c : colliders)
        for (b2Fixture* f : c->rt.fixtures)
            f->Refilter();
    for (Rigidbody2D* b : bodies)
        if (b->rt.body && b->rt.body->GetType() != b2_staticBody)
            b->rt.body->SetAwake(true);
}

void Physics2DWorld::RefreshReceivers(Collider2D& c) {
    PhysicsReceivers::Refresh<Collider2D, Rigidbody2D>(
        *c.gameObject(), c.rt.rigidbody ? c.rt.rigidbody->gameObject() : nullptr, c.rt.receiverKey, c.rt.receivers);
}

// ---- the step -----------------------------------------------------------------

void Physics2DWorld::FixedStep(float dt) {
    // The order matters: edits go in before move velocities are worked out from body positions,
    // and poses are written back only after FinishMoves has corrected them.
    ++stepIndex;
    SyncTransforms();
    for (Collider2D* c : colliders) {
        // Box2D reports a touch once, when it begins. A collider that has just gained a receiver
        // therefore takes over the contacts it already has.
        bool listened = c->rt.receivers;
        RefreshReceivers(*c);
        if (!listened && c->rt.receivers)
            AdoptContacts(*c);
    }
    ApplyMoves(dt);
    world->Step(dt, velocityIterations, positionIterations);
    FreeLockedParts();
    FinishMoves();
    EvaluatePairs();
    FindTriggerOverlaps();
    CollectStays();
    WriteBack();
    // Bodies may have moved, so the cached reach bounds no longer hold.
    reachDirty = true;
}

// Fixtures and bodies dropped while the library was stepping.
void Physics2DWorld::FreeLockedParts() {
    // Fixtures go before bodies: destroying a body frees its fixtures too, which would leave
    // dangling pointers in this list.
    for (b2Fixture* f : lockedFixtures)
        f->GetBody()->DestroyFixture(f);
    lockedFixtures.clear();
    for (b2Body* b : lockedBodies)
        world->DestroyBody(b);
    lockedBodies.clear();
}

void Physics2DWorld::ApplyMoves(float dt) {
    for (Rigidbody2D* rb : bodies) {
        auto& rt = rb->rt;
        b2Body* body = rt.body;
        rt.moving = false;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) {
            // Requests on a disabled or static body are dropped, not kept for the time it can move
            // again.
            rt.hasMove = rt.hasTurn = false;
            continue;
        }
        if (rt.hasMove || rt.hasTurn) {
            rt.moving = true;
            // The velocity set below serves this one step only; FinishMoves puts the saved one
            // back.
            rt.savedVelocity = FromB2(body->GetLinearVelocity());
            rt.savedAngularVelocity = body->GetAngularVelocity();
            // The velocity that covers the whole way in one step: from x 1 to 1.5 with dt 0.02 it
            // is 25 units per second.
            if (rt.hasMove)
                body->SetLinearVelocity(ToB2((rt.moveTarget - FromB2(body->GetPosition())) / dt));
            // The target is in degrees and the body in radians. The difference is not wrapped, so
            // going from 350 to 10 turns back through 340 degrees.
            if (rt.hasTurn)
                body->SetAngularVelocity((rt.turnTarget - body->GetAngle() * Mathf::Rad2Deg) * Mathf::Deg2Rad / dt);
            body->SetAwake(true);
        }
        if (HasConstraint(rb->constraintFlags, RigidbodyConstraints2D::FreezePosition)) {
            // Recorded before the step for FinishMoves to restore. This comes after the move
            // velocity is set, so a frozen axis wins over a move request.
            rt.frozenPosition = FromB2(body->GetPosition());
            b2Vec2 v = body->GetLinearVelocity();
            if (HasConstraint(rb->constraintFlags, RigidbodyConstraints2D::FreezePositionX))
                v.x = 0.0f;
            if (HasConstraint(rb->constraintFlags, RigidbodyConstraints2D::FreezePositionY))
                v.y = 0.0f;
            body->SetLinearVelocity(v);
        }
    }
}

void Physics2DWorld::FinishMoves() {
    for (Rigidbody2D* rb : bodies) {
        auto& rt = rb->rt;
        b2Body* body = rt.body;
        if (rt.moving) {
            if (body->GetType() == b2_kinematicBody) {
                // The library caps a step's travel; a kinematic move still lands on its target.
                b2Vec2 p = rt.hasMove ? ToB2(rt.moveTarget) : body->GetPosition();
                float a = rt.hasTurn ? rt.turnTarget * Mathf::Deg2Rad : body->GetAngle();
                // The distance is squared, so 1e-10 means 0.00001 units. A body already on target
                // skips SetTransform and its broad-phase update.
                if (b2DistanceSquared(p, body->GetPosition()) > 1e-10f || std::fabs(a - body->GetAngle()) > 1e-6f)
                    body->SetTransform(p, a);
            }
            // Also drops whatever the solver added to the velocity during this step, so a moved
            // body goes on at its earlier speed.
            if (rt.hasMove)
                body->SetLinearVelocity(ToB2(rt.savedVelocity));
            if (rt.hasTurn)
                body->SetAngularVelocity(rt.savedAngularVelocity);
            rt.hasMove = rt.hasTurn = rt.moving = false;
        }
        // Contacts can still push a body along an axis whose velocity was zeroed before the step,
        // so position and velocity are both put back.
        if (HasConstraint(rb->constraintFlags, RigidbodyConstraints2D::FreezePosition) && body->IsEnabled()) {
            b2Vec2 p = body->GetPosition();
            b2Vec2 v = body->GetLinearVelocity();
            if (HasConstraint(rb->constraintFlags, RigidbodyConstraints2D::FreezePositionX)) {
                p.x = rt.frozenPosition.x;
                v.x = 0.0f;
            }
            if (HasConstraint(rb->constraintFlags, RigidbodyConstraints2D::FreezePositionY)) {
                p.y = rt.frozenPosition.y;
                v.y = 0.0f;
            }
            if (p != body->GetPosition())
                body->SetTransform(p, body->GetAngle());
            body->SetLinearVelocity(v);
        }
    }
}

void Physics2DWorld::WriteBack() {
    std::vector<Rigidbody2D*>& moved = movedScratch;
    moved.clear();
    for (Rigidbody2D* rb : bodies) {
        auto& pose = rb->rt.pose;
        b2Body* body = rb->rt.body;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody)
            continue;
        Vector2 position = FromB2(body->GetPosition());
        float degrees = body->GetAngle() * Mathf::Rad2Deg;
        // Comes before the check below, so the pose track advances even when the transform needs
        // no write.
        if (rb->interpolationMode != RigidbodyInterpolation2D::None)
            pose.Advance(position, degrees);
        if (!pose.Shows(position, degrees))
            moved.push_back(rb);
    }
    // Writing a parent's transform carries its children along, so a child written first would be
    // dragged off its pose.
    BodyInterpolation::ParentsFirst(moved);
    for (Rigidbody2D* rb : moved) {
        Vector2 position = FromB2(rb->rt.body->GetPosition());
        float degrees = rb->rt.body->GetAngle() * Mathf::Rad2Deg;
        WritePose(*rb->transform(), position, degrees);
        rb->rt.pose.Wrote(position, degrees);
    }
    // Stamps are taken after all poses are written, so no later write in this pass can look like
    // an edit to the next sync.
    for (Rigidbody2D* rb : moved)
        Restamp(*rb);
}

void Physics2DWorld::PointerEvents() {
    // Show is given its rules as callbacks: where a body's pose track is, which bodies take part
    // (interpolation on, enabled, not static), how to sync one, how to work out the shown pose and
    // how to write it.
    BodyInterpolation::Show(
        bodies.Items(), [](Rigidbody2D& rb) -> BodyPoseTrack<Vector2, float>& { return rb.rt.pose; },
        [](const Rigidbody2D& rb) {
            return rb.interpolationMode != RigidbodyInterpolation2D::None && rb.rt.body->IsEnabled() &&
                   rb.rt.body->GetType() != b2_staticBody;
        },
        [this](Rigidbody2D& rb) { SyncBody(rb); },
        [](const Rigidbody2D& rb, const BodyInterpolation::Frame& frame, Vector2& position, float& degrees) {
            const auto& pose = rb.rt.pose;
            if (rb.interpolationMode == RigidbodyInterpolation2D::Interpolate) {
                // Blends the last two step poses, so the view trails the simulation: from x 2 to 3
                // with alpha 0.25 it shows 2.25.
                position = Vector2::LerpUnclamped(pose.previousPosition, pose.currentPosition, frame.alpha);
                degrees = Mathf::LerpUnclamped(pose.previousRotation, pose.currentRotation, frame.alpha);
            } else {
                // Runs ahead of the last step at the current velocity: x 3 at 5 units per second,
                // 0.01 seconds ahead, shows 3.05.
                position = pose.currentPosition + FromB2(rb.rt.body->GetLinearVelocity()) * frame.ahead;
                degrees = pose.currentRotation + rb.rt.body->GetAngularVelocity() * Mathf::Rad2Deg * frame.ahead;
            }
        },
        [](Rigidbody2D& rb, const Vector2& position, float degrees) {
            // The write changes the transform's stamp. Storing the new one on each collider keeps
            // the next sync from pushing this display pose into the body as an edit.
            WritePose(*rb.transform(), position, degrees);
            for (Collider2D* c : rb.rt.colliders)
                c->rt.syncedStamp = c->transform()->WorldChangeStamp();
        });
}

} // namespace engine
