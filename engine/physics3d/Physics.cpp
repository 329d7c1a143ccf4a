/*
 * Forwards the static calls of game code to the engine's one PhysicsWorld and keeps no state of
 * its own. The world is looked up afresh in each call, so a current engine must exist. The three
 * Raycast forms all end in one RaycastAll, so their answer is the first entry of the full list.
 */
#include "engine/physics3d/Physics.h"

#include "engine/physics3d/PhysicsWorld.h"

namespace engine {
namespace {
PhysicsWorld& World() {
    return PhysicsWorld::Get();
}
} // namespace

Vector3 Physics::gravity() {
    return World().gravity();
}
void Physics::SetGravity(const Vector3& value) {
    World().SetGravity(value);
}
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return World().GetIgnoreLayerCollision(layer1, layer2);
}
bool Physics::queriesHitTriggers() {
    return World().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool value) {
    // This switch concerns queries alone, so no pairs have to form again as they do after
    // IgnoreLayerCollision.
    World().queriesHitTriggers = value;
}
void Physics::SyncTransforms() {
    World().SyncTransforms();
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    // Gathers every hit and keeps the front one, which relies on the list being sorted nearest
    // first.
    std::vector<RaycastHit> hits = World().RaycastAll(ray, maxDistance, layerMask);
    // A miss resets hit, so a caller reusing the variable does not see the collider of an earlier
    // ray.
    hit = hits.empty() ? RaycastHit{} : hits.front();
    return !hits.empty();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(Ray(origin, direction), ignored, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return World().RaycastAll(ray, maxDistance, layerMask);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask) {
    return World().SphereCast(Ray(origin, direction), radius, hit, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask) {
    return World().OverlapSphere(position, radius, layerMask);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask) {
    return World().OverlapBox(center, halfExtents, orientation, layerMask);
}

Vector3 Physics::ClosestPoint(const Vector3& point, const Collider& collider, const Vector3& position,
                              const Quaternion& rotation) {
    // The given pose stands in for the collider's own, so a place can be tried without moving the
    // object.
    return World().ClosestPoint(point, collider, position, rotation);
}

bool Physics::ComputePenetration(const Collider& colliderA, const Vector3& positionA, const Quaternion& rotationA,
                                 const Collider& colliderB, const Vector3& positionB, const Quaternion& rotationB,
                                 Vector3& direction, float& distance) {
    // The result applies to colliderA: with direction (0, 1, 0) and distance 0.5, adding (0, 0.5,
    // 0) to positionA parts the two.
    return World().ComputePenetration(colliderA, positionA, rotationA, colliderB, positionB, rotationB, direction,
                                      distance);
}

} // namespace engine
