/*
 * Places a flat rectangle in the world, on the screen or in the viewport, using a transform and
 * camera that the caller passes in each time. World queries intersect a ray with the transform's
 * plane, bring the hit into local space and test it against GetRect. The aligned functions instead
 * turn the transform's position and scale into a centre and size in screen or viewport units,
 * ignoring its rotation. They share AlignedInfos and fall back to the main camera through
 * CameraOrMain.
 */
#include "framework/input/Rectangle.h"

#include "framework/input/GizmoUtility.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace UniButton {

using engine::Vector2;
using engine::Vector3;

namespace {
// The caller's camera wins, then the main one. The result can be null, and the warning for that
// appears once per process, whichever function asked.
const engine::Camera* CameraOrMain(const engine::Camera* camera) {
    if (camera)
        return camera;
    if (const engine::Camera* main = engine::Camera::main())
        return main;
    static bool logged = false;
    if (!logged) {
        logged = true;
        engine::LogWarning("Rectangle : no camera for the screen-aligned placement");
    }
    return nullptr;
}

enum class Space { Screen, Viewport };

// The transform's position in the given space of the camera (or the main
// one) and its scale in units of one step of that space.
bool AlignedInfos(const engine::Transform& transform, const engine::Camera* camera, Space space, Vector3& center,
                  Vector2& size) {
    // Both outputs are cleared before the camera check, so a caller that gets false still has
    // defined values.
    center = Vector3::zero();
    size = Vector2::zero();
    const engine::Camera* used = CameraOrMain(camera);
    if (!used)
        return false;
    auto toSpace = [used, space](const Vector3& p) {
        return space == Space::Screen ? used->WorldToScreenPoint(p) : used->WorldToViewportPoint(p);
    };
    auto fromSpace = [used, space](const Vector3& p) {
        return space == Space::Screen ? used->ScreenToWorldPoint(p) : used->ViewportToWorldPoint(p);
    };
    // The centre keeps the z that the camera conversion gave it. The steps below change only x or
    // y, so all three points are converted back with that same z and their distance measures a
    // single step.
    center = toSpace(transform.position());
    const Vector3 world = fromSpace(center);
    const float rightStep = (fromSpace(center + Vector3(1.0f, 0.0f, 0.0f)) - world).magnitude();
    const float upStep = (fromSpace(center + Vector3(0.0f, 1.0f, 0.0f)) - world).magnitude();
    const Vector3 scale = transform.lossyScale();
    // Dividing the scale by the world length of a step gives the size in steps. If one pixel spans
    // 0.01 world units, a scale of 2 becomes 200 pixels; if the whole viewport spans 10 units, the
    // same scale becomes 0.2.
    size = Vector2(scale.x / rightStep, scale.y / upStep);
    return true;
}

// The rectangle scaled by size and centred on center (y from the bottom).
engine::Rect CenteredScaled(engine::Rect rect, const Vector3& center, const Vector2& size) {
    // The incoming x and y are overwritten, so the rectangle's own centre offset has no effect
    // here. A 1 by 1 rectangle with size (200, 100) and centre (400, 300) ends up at x = 300, y =
    // 250.
    rect.width *= size.x;
    rect.height *= size.y;
    rect.x = center.x - rect.width * 0.5f;
    rect.y = center.y - rect.height * 0.5f;
    return rect;
}
} // namespace

// The corners run around the edge because the outline drawing joins neighbours; the world and
// screen versions keep this order.
Rectangle::PointList Rectangle::GetLocalVertices() const {
    const engine::Rect rect = GetRect();
    return {Vector3(rect.xMin(), rect.yMin(), 0.0f), Vector3(rect.xMin(), rect.yMax(), 0.0f),
            Vector3(rect.xMax(), rect.yMax(), 0.0f), Vector3(rect.xMax(), rect.yMin(), 0.0f)};
}

engine::Plane Rectangle::ComputeRectanglePlane(const engine::Transform& transform) {
    return engine::Plane(-transform.forward(), transform.position());
}

// Dropping z ignores how far the point is from the plane, so Contains with a world point also
// accepts points in front of or behind the rectangle.
Vector2 Rectangle::ProjectIntoLocalSpace(const engine::Transform& transform, const Vector3& worldPoint) {
    const Vector3 local = transform.InverseTransformPoint(worldPoint);
    return {local.x, local.y};
}

Vector3 Rectangle::TransformLocal2DPointIntoWorldSpace(const engine::Transform* transform, const Vector2& localPoint) {
    const Vector3 local(localPoint.x, localPoint.y, 0.0f);
    return transform ? transform->TransformPoint(local) : local;
}

bool Rectangle::Contains(const engine::Transform& transform, const Vector3& worldPoint) const {
    return Contains(ProjectIntoLocalSpace(transform, worldPoint));
}

// hitPoint is filled before the containment test and keeps the plane hit when that test fails.
// Project relies on this to report points outside the rectangle.
bool Rectangle::Raycast(const engine::Transform& transform, const engine::Ray& ray, Vector3& hitPoint,
                        float& distance) const {
    hitPoint = Vector3::zero();
    distance = 0.0f;
    if (!ComputeRectanglePlane(transform).Raycast(ray, distance))
        return false;
    hitPoint = ray.GetPoint(distance);
    return Contains(transform, hitPoint);
}

bool Rectangle::Raycast(const engine::Transform& transform, const engine::Ray& ray, Vector3& hitPoint) const {
    float distance;
    return Raycast(transform, ray, hitPoint, distance);
}

bool Rectangle::Raycast(const engine::Transform& transform, const engine::Ray& ray) const {
    Vector3 hitPoint;
    return Raycast(transform, ray, hitPoint);
}

bool Rectangle::Contains(const engine::Transform& transform, const engine::Camera& camera,
                         const Vector2& screenPoint) const {
    return Raycast(transform, camera.ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f)));
}

// The result is the containment answer, so false alone does not tell a missed plane from a hit
// outside the rectangle.
bool Rectangle::Project(const engine::Transform& transform, const engine::Camera& camera, const Vector2& screenPoint,
                        Vector3& worldPoint) const {
    float distance;
    return Raycast(transform, camera.ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f)), worldPoint,
                   distance);
}

Rectangle::PointList Rectangle::GetWorldVertices(const engine::Transform& transform) const {
    PointList points = GetLocalVertices();
    for (Vector3& point : points)
        point = TransformLocal2DPointIntoWorldSpace(&transform, Vector2(point.x, point.y));
    return points;
}

bool Rectangle::GetScreenAlignedTransformInfos(const engine::Transform& transform, const engine::Camera* camera,
                                               Vector3& center, Vector2& size) {
    return AlignedInfos(transform, camera, Space::Screen, center, size);
}

engine::Rect Rectangle::GetScreenAlignedRectangle(const engine::Transform& transform,
                                                  const engine::Camera* camera) const {
    Vector3 center;
    Vector2 size;
    if (!GetScreenAlignedTransformInfos(transform, camera, center, size))
        return {};
    // CenteredScaled measures y from the bottom, so y is then replaced by the distance from the
    // top of the screen to the upper edge. With a screen height of 1080, centre y 300 and height
    // 100, it becomes 1080 - 300 - 50 = 730.
    engine::Rect rect = CenteredScaled(GetRect(), center, size);
    // Top-left origin, y down.
    rect.y = static_cast<float>(engine::Screen::height()) - center.y - rect.height * 0.5f;
    return rect;
}

// Only x and y are scaled to pixels; the local z is added as it is to the z of screenOrigin.
// Vertices from GetLocalVertices have z = 0 and so stay at the origin's depth.
Vector3 Rectangle::TransformLocal2DPointIntoScreenAlignedWorldSpace(const engine::Camera& camera,
                                                                    const Vector3& localPoint,
                                                                    const Vector3& screenOrigin, const Vector2& scale) {
    return camera.ScreenToWorldPoint(screenOrigin +
                                     Vector3(localPoint.x * scale.x, localPoint.y * scale.y, localPoint.z));
}

// The local corners include the rectangle's x and y, so its offset does move these vertices,
// unlike GetScreenAlignedRectangle: an x of 0.5 with a size of 200 shifts them by 100 pixels.
Rectangle::PointList Rectangle::GetScreenAlignedVertices(const engine::Transform& transform,
                                                         const engine::Camera* camera) const {
    Vector3 center;
    Vector2 size;
    if (!GetScreenAlignedTransformInfos(transform, camera, center, size))
        return {};
    // This must be the camera that center and size were computed with. It cannot be null here,
    // because the call above has already failed when no camera exists.
    const engine::Camera* used = CameraOrMain(camera);
    PointList points = GetLocalVertices();
    for (Vector3& point : points)
        point = TransformLocal2DPointIntoScreenAlignedWorldSpace(*used, point, center, size);
    return points;
}

bool Rectangle::GetViewportAlignedTransformInfos(const engine::Transform& transform, const engine::Camera* camera,
                                                 Vector3& center, Vector2& size) {
    return AlignedInfos(transform, camera, Space::Viewport, center, size);
}

// Needs no vertical flip, as y already runs upwards from the bottom. Without a camera the
// rectangle is a default one.
engine::Rect Rectangle::GetViewportAlignedRectangle(const engine::Transform& transform,
                                                    const engine::Camera* camera) const {
    Vector3 center;
    Vector2 size;
    if (!GetViewportAlignedTransformInfos(transform, camera, center, size))
        return {};
    return CenteredScaled(GetRect(), center, size);
}

void Rectangle::DisplayLinesGizmos(const engine::Transform& transform, const engine::Color& color) const {
    GizmoUtility::DrawClosedOutline(GetWorldVertices(transform), color);
}

// Without a camera the vertex list is empty, and that empty list is what the outline drawing
// receives.
void Rectangle::DisplayScreenAlignedLinesGizmos(const engine::Transform& transform, const engine::Camera* camera,
                                                const engine::Color& color) const {
    GizmoUtility::DrawClosedOutline(GetScreenAlignedVertices(transform, camera), color);
}

} // namespace UniButton
