/*
 * Forwards the static 2D physics calls to the one Physics2DWorld, which holds the settings and
 * does the searching. The single-result overlap and ray intersection calls run the full query and
 * keep its first entry, so they cost as much as the versions that return a list. Linecast is the
 * only call with a calculation of its own: it turns two points into a direction and a distance.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/Physics2DWorld.h"

namespace engine {
namespace {
// Goes through Get, so even reading a setting makes the world if there is none yet.
Physics2DWorld& World() {
    return Physics2DWorld::Get();
}

// Takes the first entry in the order the query gave them; null when nothing was found.
Collider2D* First(const std::vector<Collider2D*>& found) {
    return found.empty() ? nullptr : found.front();
}
} // namespace

Vector2 Physics2D::gravity() {
    return World().gravity();
}
void Physics2D::SetGravity(const Vector2& value) {
    World().SetGravity(value);
}
void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return World().GetIgnoreLayerCollision(layer1, layer2);
}
bool Physics2D::queriesHitTriggers() {
    return World().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool value) {
    World().queriesHitTriggers = value;
}
bool Physics2D::queriesStartInColliders() {
    return World().queriesStartInColliders;
}
void Physics2D::SetQueriesStartInColliders(bool value) {
    World().queriesStartInColliders = value;
}
void Physics2D::SyncTransforms() {
    World().SyncTransforms();
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
    return World().Raycast(origin, direction, distance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask) {
    return World().RaycastAll(origin, direction, distance, layerMask);
}

RaycastHit2D Physics2D::Linecast(const Vector2& start, const Vector2& end, int layerMask) {
    Vector2 span = end - start;
    float length = span.magnitude();
    // Equal end points have no direction, and the division below would be by zero.
    if (length <= 0.0f) {
        // A point: whatever lies there.
        Collider2D* c = OverlapPoint(start, layerMask);
        // Only the collider and point are filled in; the other fields keep their defaults. The
        // collider is null when nothing lies at the point.
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = start;
        return hit;
    }
    // The span is split into a unit direction and a length: from (0, 0) to (3, 4) the ray runs
    // along (0.6, 0.8) for a distance of 5.
    return World().Raycast(start, span / length, length, layerMask);
}

Collider2D* Physics2D::OverlapCircle(const Vector2& point, float radius, int layerMask) {
    return First(World().OverlapCircleAll(point, radius, layerMask));
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& point, float radius, int layerMask) {
    return World().OverlapCircleAll(point, radius, layerMask);
}
Collider2D* Physics2D::OverlapBox(const Vector2& point, const Vector2& size, float angle, int layerMask) {
    return First(World().OverlapBoxAll(point, size, angle, layerMask));
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(const Vector2& point, const Vector2& size, float angle,
                                                  int layerMask) {
    return World().OverlapBoxAll(point, size, angle, layerMask);
}
Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
    return First(World().OverlapPointAll(point, layerMask));
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
    return World().OverlapPointAll(point, layerMask);
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits = World().GetRayIntersectionAll(ray, distance, layerMask);
    // The list comes nearest first, so its front is the closest hit; an empty list gives a default
    // hit.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

} // namespace engine
