/*
 * Maps rects to the screen and screen points back onto the plane of a rect. Each query on a rect
 * first settles which camera applies, then either projects world corners or casts a ray. With no
 * camera, world x and y are taken directly as screen x and y.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ray.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The canvas decides the camera; a rect outside any canvas uses the one given.
Camera* Effective(const RectTransform& rect, Camera* given) {
    Canvas* canvas = rect.gameObject()->GetComponentInParent<Canvas>();
    // A canvas overrides the given camera even when its own event camera is null.
    return canvas ? canvas->EventCamera() : given;
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

Camera* RectTransformUtility::CameraFor(const RectTransform& rect) {
    return Effective(rect, nullptr);
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, const Vector3& world) {
    if (!camera)
        return {world.x, world.y};
    Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

bool RectTransformUtility::ScreenCorners(const RectTransform& rect, Camera* camera, std::array<Vector2, 4>& out) {
    std::array<Vector3, 4> world;
    rect.GetWorldCorners(world);
    Camera* used = Effective(rect, camera);
    for (int i = 0; i < 4; ++i) {
        if (!used) {
            out[i] = {world[i].x, world[i].y};
            continue;
        }
        Vector3 screen = used->WorldToScreenPoint(world[i]);
        // One corner nearer than the near plane fails the whole rect, and `out` may by then be
        // partly filled.
        if (screen.z < used->nearClipPlane)
            return false;
        out[i] = {screen.x, screen.y};
    }
    return true;
}

bool RectTransformUtility::QuadContains(const std::array<Vector2, 4>& quad, Vector2 point) {
    // Inside when the point is on the same side of every edge (either winding).
    bool anyPositive = false, anyNegative = false;
    // Adds up to twice the signed area. A quad collapsed to a point has no side at all, so without
    // the area test it would contain every point.
    float area = 0.0f;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = quad[i], b = quad[(i + 1) % 4];
        area += Cross(a, b);
        // For a square from (0,0) to (10,10), the point (12,5) gives -120 on the left edge and 20
        // on the right, so it is outside. Zero means on the edge's line and counts for neither
        // side.
        float side = Cross(b - a, point - a);
        anyPositive = anyPositive || side > 0.0f;
        anyNegative = anyNegative || side < 0.0f;
    }
    return area != 0.0f && !(anyPositive && anyNegative);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        Camera* camera) {
    std::array<Vector2, 4> corners;
    return ScreenCorners(rect, camera, corners) && QuadContains(corners, screenPoint);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Camera* camera, Vector3& worldPoint) {
    Camera* used = Effective(rect, camera);
    // Without a camera the ray starts one unit in front of the rect's position and runs along z.
    Vector3 origin{screenPoint.x, screenPoint.y, rect.position().z - 1.0f};
    Vector3 direction = Vector3::forward();
    if (used) {
        Ray ray = used->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
        origin = ray.origin();
        direction = ray.direction();
    }
    Vector3 normal = rect.forward();
    float facing = Vector3::Dot(direction, normal);
    // A ray parallel to the plane has no single hit point, and the division below would blow up.
    if (Mathf::Abs(facing) < 1e-6f)
        return false;
    float distance = Vector3::Dot(rect.position() - origin, normal) / facing;
    // Behind the camera is a miss. Without a camera the ray stands for a whole line, and a tilted
    // rect can properly give a negative distance.
    if (used && distance < 0.0f)
        return false;
    worldPoint = origin + direction * distance;
    return true;
}

// Leaves localPoint untouched on failure, which lets callers set a fallback beforehand.
bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
        return false;
    Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

} // namespace engine
