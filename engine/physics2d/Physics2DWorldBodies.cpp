/*
 * Keeps the Box2D bodies and fixtures in step with the rigidbodies, colliders and transforms they
 * stand for. A collider hangs its fixtures on the body of the nearest rigidbody above it, or on a
 * static body of its own when there is none. Attach and Detach do that linking for the add, remove
 * and reparent paths, while BuildFixtures bakes the outlines into body space. Change stamps tell
 * the sync methods which transforms were edited, and bodies must be synced before colliders
 * because the baked mapping is relative to the body. Destruction while Box2D is locked goes into
 * queues, and reachDirty tells the ray queries that the bounds may have changed.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Box2DConversions.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PolygonPieces.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/Shape2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

// Creates the Box2D body from the transform's pose and the velocities kept on the component, then
// takes over colliders below it that were attached elsewhere. A second call does nothing. Angles
// are degrees on the engine side and radians in Box2D.
void Physics2DWorld::AddBody(Rigidbody2D& rb) {
    if (rb.rt.body)
        return;
    b2BodyDef def;
    def.type = ToB2(rb.type);
    PoseOf(*rb.transform(), def.position, def.angle);
    def.linearVelocity = ToB2(rb.storedVelocity);
    def.angularVelocity = rb.storedAngularVelocity * Mathf::Deg2Rad;
    def.linearDamping = rb.linearDrag;
    def.angularDamping = rb.angularDragValue;
    def.gravityScale = rb.gravity;
    def.fixedRotation = rb.freezeRotation();
    def.bullet = rb.detection == CollisionDetectionMode2D::Continuous;
    def.enabled = rb.simulatedFlag;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.rt.body = world->CreateBody(&def);
    bodies.Add(rb, rb.rt.slot);
    // The stamp is taken before ReattachChildren because Attach calls SyncBody, which then sees an
    // unchanged transform and leaves the new body alone.
    rb.rt.pose.syncedStamp = rb.transform()->WorldChangeStamp();
    rb.rt.pose.Start(FromB2(def.position), def.angle * Mathf::Rad2Deg);
    ReattachChildren(rb);
    // Mass is applied after the colliders have joined, since creating a fixture with density makes
    // Box2D recompute the body's mass data.
    rb.ApplyMass();
    reachDirty = true;
}

// Saves the velocities so that a later AddBody resumes with them, then hands the colliders on to
// whatever body is now nearest.
void Physics2DWorld::RemoveBody(Rigidbody2D& rb) {
    if (!rb.rt.body)
        return;
    rb.storedVelocity = FromB2(rb.rt.body->GetLinearVelocity());
    rb.storedAngularVelocity = rb.rt.body->GetAngularVelocity() * Mathf::Rad2Deg;
    // A copy, because Detach erases from rb.rt.colliders while this loop runs.
    std::vector<Collider2D*> moved = rb.rt.colliders;
    for (Collider2D* c : moved)
        Detach(*c);
    // Box2D does not allow destroying bodies during a step, so the body waits in a queue.
    if (world->IsLocked())
        lockedBodies.push_back(rb.rt.body);
    else
        world->DestroyBody(rb.rt.body);
    // Must be null before the loop below: FindBodyFor skips rigidbodies without a body, and
    // otherwise Attach would pick this one again.
    rb.rt.body = nullptr;
    rb.rt.hasMove = rb.rt.hasTurn = rb.rt.moving = false;
    bodies.Remove(rb.rt.slot, [](Rigidbody2D& other) -> int& { return other.rt.slot; });
    // Colliders left behind join the next body up or become static; those
    // whose object is going away wait for their own disable.
    for (Collider2D* c : moved) {
        GameObject* object = c->gameObject();
        if (c->rt.registered && object->activeInHierarchy() && !object->IsDestroyRequested())
            Attach(*c);
    }
}

// Moves registered colliders over to rb where it is now their nearest body. One that sits under a
// closer rigidbody stays there, because FindBodyFor stops at the first body it meets on the way
// up.
void Physics2DWorld::ReattachChildren(Rigidbody2D& rb) {
    for (Collider2D* c : rb.gameObject()->GetComponentsInChildren<Collider2D>(false)) {
        if (!c->rt.registered || c->rt.rigidbody == &rb)
            continue;
        if (FindBodyFor(*c) != &rb)
            continue;
        // Pairs are not ended here. If the new fixtures touch again before EvaluatePairs runs, a
        // reported pair has a count above zero once more and gets neither an exit nor a second
        // enter.
        Detach(*c);
        Attach(*c);
    }
}

void Physics2DWorld::AddCollider(Collider2D& c) {
    if (c.rt.registered)
        return;
    c.rt.registered = true;
    colliders.Add(c, c.rt.slot);
    Attach(c);
}

// Order matters: EndPairsOf still needs the receivers in c.rt to emit exits, and the list removal
// needs c.rt.slot, so the runtime state is reset only after both. Events are flushed last, when
// the collider has left the world's lists.
void Physics2DWorld::RemoveCollider(Collider2D& c) {
    if (!c.rt.registered)
        return;
    Detach(c);
    EndPairsOf(c, true);
    colliders.Remove(c.rt.slot, [](Collider2D& other) -> int& { return other.rt.slot; });
    c.rt = Collider2D::Runtime{};
    FlushRemovalEvents();
}

// With keepPairs the fixtures are swapped on the same body and the pair entries survive. Without
// it the pairs end with exit events and the collider is attached afresh, which also searches for
// its body again.
void Physics2DWorld::RebuildCollider(Collider2D& c, bool keepPairs) {
    if (!c.rt.registered)
        return;
    if (!keepPairs) {
        Detach(c);
        EndPairsOf(c, true);
        Attach(c);
        FlushRemovalEvents();
        return;
    }
    if (!c.rt.body)
        return;
    DestroyFixtures(c);
    BuildFixtures(c);
    if (c.rt.rigidbody)
        c.rt.rigidbody->ApplyMass();
    reachDirty = true;
}

// Walks from the collider's own object up to the root. A rigidbody that has no Box2D body is
// passed over, so the collider can end up on one further up; null means it needs a static body of
// its own.
Rigidbody2D* Physics2DWorld::FindBodyFor(const Collider2D& c) const {
    for (const Transform* t = c.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject()->Components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(component.get()); rb && rb->rt.body)
                return rb;
    return nullptr;
}

void Physics2DWorld::Attach(Collider2D& c) {
    Rigidbody2D* rb = FindBodyFor(c);
    if (rb) {
        // Brings the body to its transform's current pose first. BuildFixtures measures the
        // collider relative to the body, so a stale pose would be baked into the shapes as an
        // offset.
        SyncBody(*rb);
        c.rt.body = rb->rt.body;
        c.rt.ownsBody = false;
        c.rt.rigidbody = rb;
        rb->rt.colliders.push_back(&c);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        PoseOf(*c.transform(), def.position, def.angle);
        c.rt.body = world->CreateBody(&def);
        c.rt.ownsBody = true;
        c.rt.rigidbody = nullptr;
    }
    // Layer and stamp are what SyncCollider compares with later; the collision filter also reads
    // this cached layer, not the object's.
    c.rt.layer = c.gameObject()->layer();
    c.rt.syncedStamp = c.transform()->WorldChangeStamp();
    BuildFixtures(c);
    if (rb)
        rb->ApplyMass();
    if (c.trigger) {
        triggers.Add(c, c.rt.triggerSlot);
    }
    c.rt.receiverKey = 0;
    RefreshReceivers(c);
    reachDirty = true;
}

// Undoes Attach but leaves the collider registered and its pairs in the tables, so callers that
// want exit events call EndPairsOf themselves. Does nothing when there is no body.
void Physics2DWorld::Detach(Collider2D& c) {
    if (!c.rt.body)
        return;
    DestroyFixtures(c);
    // Only a private static body goes with its collider; a rigidbody's body stays and just has its
    // mass worked out again without these fixtures.
    if (c.rt.ownsBody) {
        if (world->IsLocked())
            lockedBodies.push_back(c.rt.body);
        else
            world->DestroyBody(c.rt.body);
    } else if (Rigidbody2D* rb = c.rt.rigidbody) {
        std::erase(rb->rt.colliders, &c);
        rb->ApplyMass();
    }
    if (c.rt.triggerSlot >= 0) {
        triggers.Remove(c.rt.triggerSlot, [](Collider2D& other) -> int& { return other.rt.triggerSlot; });
    }
    c.rt.body = nullptr;
    c.rt.ownsBody = false;
    c.rt.rigidbody = nullptr;
}

namespace {
// Computes the collider's local space to body space transform as a 2x2 matrix in m[0..3] and an
// offset in m[4..5], by applying the inverse body rotation to the world matrix. With the body at
// (2, 0) turned 90 degrees and the collider's origin at (2, 3), cs is 0, sn is 1, dx is 0 and dy
// is 3, so the offset is (3, 0).
void ComputeMapping(const Collider2D& c, const b2Body& body, float m[6]) {
    Matrix4x4 w = c.transform()->localToWorldMatrix();
    const b2Transform& xf = body.GetTransform();
    float cs = xf.q.c;
    float sn = xf.q.s;
    float dx = w(0, 3) - xf.p.x;
    float dy = w(1, 3) - xf.p.y;
    m[0] = cs * w(0, 0) + sn * w(1, 0);
    m[1] = cs * w(0, 1) + sn * w(1, 1);
    m[2] = -sn * w(0, 0) + cs * w(1, 0);
    m[3] = -sn * w(0, 1) + cs * w(1, 1);
    m[4] = cs * dx + sn * dy;
    m[5] = -sn * dx + cs * dy;
}

// Tolerance is 1e-5 for values up to 1 and grows with size beyond that: for 200 it is 0.002. This
// absorbs rounding when a collider merely moves along with its body, so its fixtures are not
// rebuilt.
bool SameMapping(const float a[6], const float b[6]) {
    for (int i = 0; i < 6; ++i)
        if (std::fabs(a[i] - b[i]) > 1e-5f * std::max(1.0f, std::fabs(b[i])))
            return false;
    return true;
}
} // namespace

void Physics2DWorld::BuildFixtures(Collider2D& c) {
    std::vector<Shape2D> outlines;
    c.BuildShapes(outlines);
    // Writing through this pointer also records the mapping on the collider, for SyncCollider to
    // compare against.
    float* m = c.rt.mapping;
    ComputeMapping(c, *c.rt.body, m);
    auto map = [m](const Vector2& p) { return b2Vec2(m[0] * p.x + m[1] * p.y + m[4], m[2] * p.x + m[3] * p.y + m[5]); };
    // A circle cannot become an ellipse, so the longer of the two mapped axes scales it. With axis
    // lengths 2 and 3, a radius of 0.5 becomes 1.5.
    float scale = std::max(std::sqrt(m[0] * m[0] + m[2] * m[2]), std::sqrt(m[1] * m[1] + m[3] * m[3]));

    std::vector<std::unique_ptr<b2Shape>> shapes;
    const char* owner = c.name().c_str();
    for (const Shape2D& outline : outlines) {
        switch (outline.kind) {
        case Shape2D::Kind::Circle: {
            auto circle = std::make_unique<b2CircleShape>();
            circle->m_p = map(outline.center);
            circle->m_radius = std::max(std::fabs(outline.radius) * scale, 1e-3f);
            shapes.push_back(std::move(circle));
            break;
        }
        case Shape2D::Kind::Polygon: {
            std::vector<b2Vec2> points;
            for (const Vector2& p : outline.points)
                points.push_back(map(p));
            PolygonPieces::Add(std::move(points), shapes, owner);
            break;
        }
        case Shape2D::Kind::Edges:
            // An open chain: four points give three edges. Writing i + 1 on the left keeps an
            // empty list from wrapping around in unsigned arithmetic.
            for (std::size_t i = 0; i + 1 < outline.points.size(); ++i) {
                b2Vec2 a = map(outline.points[i]);
                b2Vec2 b = map(outline.points[i + 1]);
                if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop)
                    continue;
                auto edge = std::make_unique<b2EdgeShape>();
                edge->SetTwoSided(a, b);
                shapes.push_back(std::move(edge));
            }
            break;
        }
    }
    b2FixtureDef def;
    def.friction = c.material.friction;
    def.restitution = c.material.bounciness;
    // Zero density keeps triggers from adding mass to the body.
    def.density = c.trigger ? 0.0f : 1.0f;
    def.isSensor = c.trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    for (const auto& shape : shapes) {
        // CreateFixture clones the shape, so the local list may free its shapes on return.
        def.shape = shape.get();
        c.rt.fixtures.push_back(c.rt.body->CreateFixture(&def));
    }
    // Lets FindTriggerOverlaps tell that remembered overlap results predate a shape change.
    ++shapeGeneration;
}

void Physics2DWorld::DestroyFixtures(Collider2D& c) {
    if (!c.rt.body)
        return;
    if (!c.rt.fixtures.empty())
        WakeTouching(c.rt.body);
    for (b2Fixture* f : c.rt.fixtures) {
        if (world->IsLocked()) {
            // A queued fixture must not lead back to the collider, which may be gone by the time
            // the fixture is destroyed.
            f->GetUserData().pointer = 0;
            lockedFixtures.push_back(f);
        } else {
            c.rt.body->DestroyFixture(f);
        }
    }
    c.rt.fixtures.clear();
}

// Moves body and transform together. Restamp comes after WritePose, which would otherwise look
// like a user edit to the next sync.
void Physics2DWorld::TeleportBody(Rigidbody2D& rb, const Vector2& position, float degrees) {
    if (!rb.rt.body)
        return;
    rb.rt.body->SetTransform(ToB2(position), degrees * Mathf::Deg2Rad);
    if (rb.rt.body->GetType() != b2_staticBody)
        rb.rt.body->SetAwake(true);
    WakeTouching(rb.rt.body);
    WritePose(*rb.transform(), position, degrees);
    rb.rt.pose.Restart(position, degrees);
    Restamp(rb);
    reachDirty = true;
}

void Physics2DWorld::BodySimulationChanged(Rigidbody2D& rb) {
    if (!rb.rt.body)
        return;
    rb.rt.body->SetEnabled(rb.simulatedFlag);
    if (!rb.simulatedFlag) {
        // Exits are emitted now instead of at the next EvaluatePairs. Keys still queued for these
        // pairs are harmless, as EvaluateDirty skips those it cannot find.
        for (Collider2D* c : std::vector<Collider2D*>(rb.rt.colliders))
            EndPairsOf(*c, true);
        FlushRemovalEvents();
    }
    reachDirty = true;
}

// ---- transform sync -----------------------------------------------------------

void Physics2DWorld::SyncTransforms() {
    for (Rigidbody2D* b : bodies)
        SyncBody(*b);
    for (std::size_t i = 0; i < colliders.size(); ++i)
        SyncCollider(*colliders[i]);
}

void Physics2DWorld::SyncBody(Rigidbody2D& rb) {
    std::uint64_t stamp = rb.transform()->WorldChangeStamp();
    if (stamp == rb.rt.pose.syncedStamp || !rb.rt.body)
        return;
    rb.rt.pose.syncedStamp = stamp;
    b2Vec2 position;
    float radians = 0.0f;
    PoseOf(*rb.transform(), position, radians);
    // The edit is where the body is shown from now on, even where the body is already.
    rb.rt.pose.Restart(FromB2(position), radians * Mathf::Rad2Deg);
    b2Body* body = rb.rt.body;
    // The stamp can change while the 2D pose does not; returning here avoids waking the body and
    // its neighbours for nothing.
    if (body->GetPosition() == position && body->GetAngle() == radians)
        return;
    body->SetTransform(position, radians);
    if (body->GetType() != b2_staticBody)
        body->SetAwake(true);
    WakeTouching(body);
    reachDirty = true;
}

void Physics2DWorld::Restamp(Rigidbody2D& rb) {
    rb.rt.pose.syncedStamp = rb.transform()->WorldChangeStamp();
    for (Collider2D* c : rb.rt.colliders)
        c->rt.syncedStamp = c->transform()->WorldChangeStamp();
}

void Physics2DWorld::SyncCollider(Collider2D& c) {
    if (!c.rt.body)
        return;
    int layer = c.gameObject()->layer();
    if (layer != c.rt.layer) {
        c.rt.layer = layer;
        // Refilter makes Box2D ask the collision filter again, so the cached layer has to be
        // updated before it.
        for (b2Fixture* f : c.rt.fixtures)
            f->Refilter();
        c.rt.body->SetAwake(true);
        WakeTouching(c.rt.body);
    }
    std::uint64_t stamp = c.transform()->WorldChangeStamp();
    if (stamp == c.rt.syncedStamp)
        return;
    c.rt.syncedStamp = stamp;
    if (FindBodyFor(c) != c.rt.rigidbody) {
        // Moved under another body (or out from under one): keep running contacts.
        Detach(c);
        Attach(c);
        return;
    }
    if (c.rt.ownsBody) {
        b2Vec2 position;
        float radians = 0.0f;
        PoseOf(*c.transform(), position, radians);
        if (c.rt.body->GetPosition() != position || c.rt.body->GetAngle() != radians) {
            WakeTouching(c.rt.body);
            c.rt.body->SetTransform(position, radians);
            reachDirty = true;
        }
    }
    // For a collider under a rigidbody, moving the whole hierarchy leaves this mapping alone,
    // while moving or scaling just the child changes it and calls for new fixtures.
    float m[6];
    ComputeMapping(c, *c.rt.body, m);
    if (!SameMapping(m, c.rt.mapping))
        RebuildCollider(c, true);
}

} // namespace engine
