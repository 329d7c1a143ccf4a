/*
 * Answers raycasts, sphere casts, overlap tests and shape distance questions against the Bullet
 * world. Casts and overlaps first run SyncTransforms, so transforms changed since the last step
 * count, then pass Bullet a callback that maps each hit to a collider through ColliderAt and
 * filters it with QueryAccepts. ClosestPoint and ComputePenetration bypass the world and test a
 * collider's shape at a pose the caller gives. BoundsOf reads Bullet's current poses without
 * syncing.
 */
#include "engine/physics3d/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/BulletConversions.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorldLibrary.h"
#include "engine/physics3d/Rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

// ---- queries ----------------------------------------------------------------------

bool PhysicsWorld::QueryAccepts(const Collider* c, int layerMask) const {
    // The mask has one bit per layer: layer 3 passes if bit value 8 is set. The layer is the copy
    // in rt, which SyncTransforms refreshes before a query.
    if (!c || !c->rt.registered)
        return false;
    if ((layerMask & (1 << c->rt.layer)) == 0)
        return false;
    return !c->trigger || queriesHitTriggers;
}

// Gives a finite length to casts with an endless maxDistance: the way to the farthest corner of
// the box around all objects, plus 1. For a box from -1 to 1 and an origin at (5, 0, 0) that is
// about 6.16 + 1 = 7.16.
float PhysicsWorld::ReachFrom(const Vector3& origin) {
    btVector3 lo, hi;
    lib->broadphase.getBroadphaseAabb(lo, hi);
    float far = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner choose low or high per axis: 5 takes high x, low y, high z.
        btVector3 p((corner & 1) ? hi.x() : lo.x(), (corner & 2) ? hi.y() : lo.y(), (corner & 4) ? hi.z() : lo.z());
        far = std::max(far, (p - ToBt(origin)).length());
    }
    return far + 1.0f;
}

namespace {
// Gathers all accepted hits along the ray. It returns the closest fraction unchanged, so Bullet
// never shortens the ray and colliders behind the first hit are found as well.
struct RayHits : public btCollisionWorld::RayResultCallback {
    const PhysicsWorld* world = nullptr;
    std::function<Collider*(const btCollisionObject*, int)> resolve;
    std::function<bool(const Collider*)> accepts;
    btVector3 from, to;
    float length = 0.0f;
    std::vector<RaycastHit> hits;

    // Switches off Bullet's own group and mask test; accepts does the filtering.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound shape Bullet reports the child's index in m_triangleIndex; without shape
        // info, -1 stands for no child.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = resolve(r.m_collisionObject, child);
        if (!c || !accepts(c))
            return m_closestHitFraction;
        RaycastHit hit;
        hit.collider = c;
        hit.point = FromBt(from.lerp(to, r.m_hitFraction));
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit.normal = FromBt(normal.normalized());
        hit.distance = r.m_hitFraction * length;
        hits.push_back(hit);
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;
    }
};

// Keeps the nearest accepted hit. Just that case lowers the fraction Bullet searches up to, so a
// rejected collider in front doesn't hide one behind it. bestFraction starts at 2, above the
// largest possible 1, so a hit at the very end counts.
struct SweepHit : public btCollisionWorld::ConvexResultCallback {
    std::function<Collider*(const btCollisionObject*, int)> resolve;
    std::function<bool(const Collider*)> accepts;
    RaycastHit best;
    float bestFraction = 2.0f;
    float length = 0.0f;

    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Shapes the sphere already overlaps at the start are not hits.
        if (r.m_hitFraction <= 0.0f)
            return m_closestHitFraction;
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = resolve(r.m_hitCollisionObject, child);
        if (!c || !accepts(c) || r.m_hitFraction >= bestFraction)
            return m_closestHitFraction;
        bestFraction = r.m_hitFraction;
        best.collider = c;
        // Despite its name, Bullet fills this point in world space for a sweep, so it needs no
        // conversion.
        best.point = FromBt(r.m_hitPointLocal);
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        best.normal = FromBt(normal.normalized());
        // How far the sphere's center travels, not the distance to the hit point: fraction 0.3 of
        // length 10 gives 3.
        best.distance = r.m_hitFraction * length;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

struct OverlapHits : public btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    std::function<Collider*(const btCollisionObject*, int)> resolve;
    std::function<bool(const Collider*)> accepts;
    std::vector<Collider*> found;

    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points that are near but still apart; a positive distance is such a
        // gap.
        if (cp.getDistance() > 0.0f)
            return 0;
        // Bullet may pass the probe as either side, so the other object and its child index must
        // be taken from the same side. One collider can yield several points, hence the search
        // before adding.
        bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = resolve(other, probeFirst ? index1 : index0);
        if (c && accepts(c) && std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }
};
} // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> out;
    // NaN needs its own test, as it compares false with everything and would slip past the range
    // check.
    if (std::isnan(maxDistance) || maxDistance <= 0.0f || ray.direction() == Vector3::zero())
        return out;
    SyncTransforms();
    float length = std::min(maxDistance, ReachFrom(ray.origin()));
    RayHits hits;
    hits.resolve = [this](const btCollisionObject* o, int child) { return ColliderAt(o, child); };
    hits.accepts = [this, layerMask](const Collider* c) { return QueryAccepts(c, layerMask); };
    hits.from = ToBt(ray.origin());
    hits.to = ToBt(ray.GetPoint(length));
    hits.length = length;
    lib->world.rayTest(hits.from, hits.to, hits);
    std::stable_sort(hits.hits.begin(), hits.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // The list is sorted by distance, so the first hit of each collider is its nearest and later
    // ones are dropped. Two colliders of one body both stay.
    for (const RaycastHit& hit : hits.hits)
        if (std::none_of(out.begin(), out.end(), [&](const RaycastHit& u) { return u.collider == hit.collider; }))
            out.push_back(hit);
    return out;
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask) {
    // Cleared first, so a miss leaves no old result in the caller's variable.
    hit = RaycastHit{};
    if (std::isnan(maxDistance) || maxDistance <= 0.0f || radius <= 0.0f)
        return false;
    SyncTransforms();
    float length = std::min(maxDistance, ReachFrom(ray.origin()));
    // The sphere lives on the stack for this one call and is never added to the world. Both end
    // poses share one rotation, so the sweep is a pure shift.
    btSphereShape sphere(radius);
    SweepHit sweep;
    sweep.resolve = [this](const btCollisionObject* o, int child) { return ColliderAt(o, child); };
    sweep.accepts = [this, layerMask](const Collider* c) { return QueryAccepts(c, layerMask); };
    sweep.length = length;
    btTransform from(btQuaternion::getIdentity(), ToBt(ray.origin()));
    btTransform to(btQuaternion::getIdentity(), ToBt(ray.GetPoint(length)));
    lib->world.convexSweepTest(&sphere, from, to, sweep);
    if (!sweep.best.collider)
        return false;
    hit = sweep.best;
    return true;
}

std::vector<Collider*> PhysicsWorld::Overlap(btCollisionShape& shape, const btTransform& pose, int layerMask) {
    SyncTransforms();
    // A temporary object that is tested against the world without entering it, so it leaves no
    // pairs behind. The shape has to outlive the call but nothing more.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapHits hits;
    hits.probe = &probe;
    hits.resolve = [this](const btCollisionObject* o, int child) { return ColliderAt(o, child); };
    hits.accepts = [this, layerMask](const Collider* c) { return QueryAccepts(c, layerMask); };
    lib->world.contactTest(&probe, hits);
    return hits.found;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& position, float radius, int layerMask) {
    // A zero or negative radius becomes a tiny sphere, in effect a test of one point.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Overlap(sphere, Pose(position, Quaternion::identity()), layerMask);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, int layerMask) {
    btVector3 half(std::max(std::fabs(halfExtents.x), 1e-4f), std::max(std::fabs(halfExtents.y), 1e-4f),
                   std::max(std::fabs(halfExtents.z), 1e-4f));
    btBoxShape box(half);
    // The same margin rule as in BuildShape: a smallest half extent of 0.1 gets 0.02.
    box.setMargin(std::min(0.04f, half[half.minAxis()] * 0.2f));
    return Overlap(box, Pose(center, orientation), layerMask);
}

namespace {
// Finds where the shape's center lies for an object at the given pose: position (5, 0, 0), center
// (1, 0, 0) and scale 2 without rotation give (7, 0, 0). The scale is the one the shape was built
// with.
btTransform ShapePose(const Collider& c, const Vector3& position, const Quaternion& rotation, const Vector3& center,
                      const Vector3& scale) {
    return Pose(position + rotation * Vector3::Scale(center, scale), rotation);
}
} // namespace

Vector3 PhysicsWorld::ClosestPoint(const Vector3& point, const Collider& c, const Vector3& position,
                                   const Quaternion& rotation) {
    // A collider without a shape gives back the point itself.
    if (!c.rt.shape)
        return point;
    // The cast holds because BuildShape makes boxes, spheres, capsules and hulls, which are all
    // convex.
    auto* convex = static_cast<const btConvexShape*>(c.rt.shape);
    btTransform pose = ShapePose(c, position, rotation, c.rt.center, c.rt.scale);
    btGjkEpaSolver2::sResults results;
    btScalar distance = btGjkEpaSolver2::SignedDistance(ToBt(point), 0.0f, convex, pose, results);
    // Zero or less means the point is on or inside the shape and is its own closest point.
    if (distance <= 0.0f)
        return point;
    return FromBt(results.witnesses[0]);
}

bool PhysicsWorld::ComputePenetration(const Collider& a, const Vector3& positionA, const Quaternion& rotationA,
                                      const Collider& b, const Vector3& positionB, const Quaternion& rotationB,
                                      Vector3& direction, float& distance) {
    // Both outputs are zeroed before the first return, so a false result comes with a zero
    // direction and distance.
    direction = Vector3::zero();
    distance = 0.0f;
    if (!a.rt.shape || !b.rt.shape)
        return false;
    btTransform poseA = ShapePose(a, positionA, rotationA, a.rt.center, a.rt.scale);
    btTransform poseB = ShapePose(b, positionB, rotationB, b.rt.center, b.rt.scale);
    btGjkEpaSolver2::sResults results;
    // The solver starts searching along this line between the centers. When they nearly coincide
    // it has no direction, so up is used instead.
    btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
    if (guess.length2() < 1e-12f)
        guess = btVector3(0, 1, 0);
    if (!btGjkEpaSolver2::Penetration(static_cast<const btConvexShape*>(a.rt.shape), poseA,
                                      static_cast<const btConvexShape*>(b.rt.shape), poseB, guess, results))
        return false;
    // Bullet gives overlap as a negative distance, so -0.2 becomes a depth of 0.2. Shapes that
    // merely touch, at depth 0, don't count.
    float depth = -results.distance;
    if (depth <= 0.0f)
        return false;
    // The library's normal points from b towards a: the way a leaves.
    direction = FromBt(results.normal).normalized();
    distance = depth;
    return true;
}

bool PhysicsWorld::PickPress(const Ray& ray, float maxDistance, int layerMask, Target& out) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty())
        return false;
    // RaycastAll sorts by distance, so the front hit is the nearest. A collider on a child object
    // resolves to the object that holds its body; out is untouched on a miss.
    Collider* c = hits.front().collider;
    out.object = c->attachedRigidbody() ? c->attachedRigidbody()->gameObject() : c->gameObject();
    out.distance = hits.front().distance;
    return true;
}

Bounds PhysicsWorld::BoundsOf(const Collider& c) const {
    if (!c.rt.shape)
        return Bounds();
    btTransform pose;
    // An object of its own has its pose directly. For a lone solid the body's frame is the shape's
    // pose, as RebuildBodyShape lays one onto the other; in a compound the child's transform,
    // already relative to the center of mass, is added.
    if (c.rt.object) {
        pose = c.rt.object->getWorldTransform();
    } else if (Rigidbody* rb = c.rt.rigidbody; rb && rb->rt.body) {
        pose = rb->rt.body->getWorldTransform();
        if (rb->rt.compound && c.rt.child >= 0)
            pose = pose * static_cast<btCompoundShape*>(rb->rt.compound)->getChildTransform(c.rt.child);
    } else {
        return Bounds();
    }
    btVector3 lo, hi;
    c.rt.shape->getAabb(pose, lo, hi);
    Bounds result;
    result.SetMinMax(FromBt(lo), FromBt(hi));
    return result;
}

} // namespace engine
