#pragma once
// The 3D physics settings and queries as game code calls them. Settings are
// engine-wide and survive scene loads. Queries see transform edits made since
// the last step, hit triggers unless queriesHitTriggers is off, and take every
// layer unless a mask says otherwise. Rays starting inside a collider do not
// report it. Returned pointers are valid for the calling code's current call.
#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"
#include "engine/physics3d/RaycastHit.h"

#include <limits>
#include <vector>

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector3 gravity();
    static void SetGravity(const Vector3& value);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static void SyncTransforms();

    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = AllLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int layerMask = AllLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = AllLayers);
    // Every collider on the ray, nearest first, one hit each.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers);
    // A sphere swept along the ray; colliders it overlaps at the start are not hits.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = AllLayers);
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers);
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::identity(),
                                             int layerMask = AllLayers);
    // The point of `collider`, placed with its transform at (position, rotation), nearest to `point`.
    static Vector3 ClosestPoint(const Vector3& point, const Collider& collider, const Vector3& position,
                                const Quaternion& rotation);
    // Whether the two colliders, placed so, overlap; direction (unit) and
    // distance then move colliderA out of colliderB the shortest way.
    static bool ComputePenetration(const Collider& colliderA, const Vector3& positionA, const Quaternion& rotationA,
                                   const Collider& colliderB, const Vector3& positionB, const Quaternion& rotationB,
                                   Vector3& direction, float& distance);
};

} // namespace engine
