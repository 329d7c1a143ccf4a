#pragma once
// The 2D physics settings and queries as game code calls them. Settings are
// engine-wide and survive scene loads. Queries see transform edits made since
// the last step, hit triggers unless queriesHitTriggers is off, and take every
// layer unless a mask says otherwise. A query that starts inside a collider
// reports it at distance 0 (queriesStartInColliders). Returned pointers are
// valid for the calling code's current call only.
#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/physics2d/RaycastHit2D.h"

#include <limits>
#include <vector>

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector2 gravity();
    static void SetGravity(const Vector2& value);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool value);
    static void SyncTransforms();

    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Infinity,
                                int layerMask = AllLayers);
    // Every collider on the ray, nearest first, one hit each.
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = Infinity, int layerMask = AllLayers);
    static RaycastHit2D Linecast(const Vector2& start, const Vector2& end, int layerMask = AllLayers);
    static Collider2D* OverlapCircle(const Vector2& point, float radius, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(const Vector2& point, float radius, int layerMask = AllLayers);
    // angle in degrees.
    static Collider2D* OverlapBox(const Vector2& point, const Vector2& size, float angle, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapBoxAll(const Vector2& point, const Vector2& size, float angle,
                                                  int layerMask = AllLayers);
    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point, int layerMask = AllLayers);
    // The nearest collider met by a 3D ray, each collider lying on the plane
    // z = its transform's z (what a camera ray through the pointer sees).
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Infinity, int layerMask = AllLayers);
};

} // namespace engine
