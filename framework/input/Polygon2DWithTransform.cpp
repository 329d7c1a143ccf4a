/*
 * Gives a flat polygon a place in 3D by converting between world space and the local XY plane of
 * polygonXYPlaneTransform, then leaving the 2D geometry to polygon2D. World points come in through
 * ProjectIntoLocalSpace, optionally slid along a camera ray first, and stored vertices go out
 * through TransformLocal2DPointIntoWorldSpace. Tests against another polygon take its world
 * vertices and bring them into this polygon's local space, so both sides share one set of
 * coordinates. Nothing derived from the transform is kept between calls, so moving it takes effect
 * on the next query.
 */
#include "framework/input/Polygon2DWithTransform.h"

#include "framework/input/GizmoUtility.h"

#include "engine/core/Debug.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"

namespace UniButton {

using engine::Vector2;
using engine::Vector3;

namespace {
// The flag is shared by all polygons, so only the first missed ray in the process is reported and
// per-frame tests cannot flood the log.
void LogMissedPlaneOnce() {
    static bool logged = false;
    if (logged)
        return;
    logged = true;
    engine::LogWarning("Polygon2DWithTransform : a projection ray misses the polygon's plane; the point is left out");
}
} // namespace

// The vertex is stored in local 2D, so it follows the transform from then on. Assign
// polygonXYPlaneTransform first: a vertex added without one keeps its world x and y, which a
// transform set later would read as local coordinates.
void Polygon2DWithTransform::AddVertex(const Vector3& worldPoint) {
    AddLocalVertex(ProjectIntoLocalSpace(worldPoint));
}

void Polygon2DWithTransform::AddVertex(const Vector3& point, const engine::Transform* relativeTransform) {
    AddVertex(relativeTransform ? relativeTransform->TransformPoint(point) : point);
}

// A negative index turns into a huge std::size_t, so at() rejects it just like an index past the
// end.
Vector3 Polygon2DWithTransform::GetVertex(int index) const {
    return TransformLocal2DPointIntoWorldSpace(polygon2D.Vertices().at(static_cast<std::size_t>(index)));
}

Polygon2DWithTransform::PointList Polygon2DWithTransform::GetVertices() const {
    PointList points;
    points.reserve(polygon2D.Vertices().size());
    for (const Vector2& vertex : polygon2D.Vertices())
        points.push_back(TransformLocal2DPointIntoWorldSpace(vertex));
    return points;
}

Vector3 Polygon2DWithTransform::TransformLocal2DPointIntoWorldSpace(const Vector2& localPoint) const {
    const Vector3 local(localPoint.x, localPoint.y, 0.0f);
    if (const engine::Transform* transform = polygonXYPlaneTransform.get())
        return transform->TransformPoint(local);
    return local;
}

// With a camera, the point goes to the screen and back out as a view ray, so the result is the
// spot on the plane that covers the same pixel. Without a transform the camera is ignored and z is
// dropped: (3, 4, 5) gives (3, 4).
bool Polygon2DWithTransform::ProjectIntoLocalSpace(const Vector3& worldPoint, const engine::Camera* projectionCamera,
                                                   Vector2& localPoint) const {
    const engine::Transform* transform = polygonXYPlaneTransform.get();
    if (!transform) {
        localPoint = Vector2(worldPoint.x, worldPoint.y);
        return true;
    }
    // Without a camera the point stays as given, and dropping z after the inverse transform moves
    // it along the transform's local z axis.
    Vector3 point = worldPoint;
    if (projectionCamera) {
        const Vector3 screen = projectionCamera->WorldToScreenPoint(worldPoint);
        const engine::Ray ray = projectionCamera->ScreenPointToRay(Vector3(screen.x, screen.y, 0.0f));
        if (!RaycastPolygonPlane(ray, point)) {
            LogMissedPlaneOnce();
            // The zero is only a defined filler. Local (0, 0) can lie inside the polygon, so
            // callers must go by the returned false, not by the point.
            localPoint = Vector2::zero();
            return false;
        }
    }
    const Vector3 local = transform->InverseTransformPoint(point);
    localPoint = Vector2(local.x, local.y);
    return true;
}

// The result can be ignored here because only the camera branch can fail, and no camera is passed.
Vector2 Polygon2DWithTransform::ProjectIntoLocalSpace(const Vector3& worldPoint) const {
    Vector2 local;
    ProjectIntoLocalSpace(worldPoint, nullptr, local);
    return local;
}

// Goes from local to world, through the projection and back to local with z set to 0. On a missed
// plane projected is zero and the result false. Without a transform the position is returned
// whole, its z included.
bool Polygon2DWithTransform::ProjectLocalPositionIntoPolygonPlane(const Vector3& localPosition,
                                                                  const engine::Camera* projectionCamera,
                                                                  Vector3& projected) const {
    const engine::Transform* transform = polygonXYPlaneTransform.get();
    if (!transform) {
        projected = localPosition;
        return true;
    }
    Vector2 local;
    const bool ok = ProjectIntoLocalSpace(transform->TransformPoint(localPosition), projectionCamera, local);
    projected = Vector3(local.x, local.y, 0.0f);
    return ok;
}

// The normal points against the transform's forward axis. The fallback follows the same
// convention, so having no transform matches a transform at the origin without rotation.
engine::Plane Polygon2DWithTransform::ComputePlane() const {
    if (const engine::Transform* transform = polygonXYPlaneTransform.get())
        return engine::Plane(-transform->forward(), transform->position());
    return engine::Plane(Vector3(0.0f, 0.0f, -1.0f), Vector3::zero());
}

// On a miss hitPoint stays zero, while distance holds whatever the plane's Raycast left in it, so
// use it only after a true result.
bool Polygon2DWithTransform::RaycastPolygonPlane(const engine::Ray& ray, Vector3& hitPoint, float& distance) const {
    hitPoint = Vector3::zero();
    distance = 0.0f;
    if (!ComputePlane().Raycast(ray, distance))
        return false;
    hitPoint = ray.GetPoint(distance);
    return true;
}

bool Polygon2DWithTransform::RaycastPolygonPlane(const engine::Ray& ray, Vector3& hitPoint) const {
    float distance;
    return RaycastPolygonPlane(ray, hitPoint, distance);
}

bool Polygon2DWithTransform::RaycastPolygonPlane(const engine::Ray& ray, float& distance) const {
    Vector3 hitPoint;
    return RaycastPolygonPlane(ray, hitPoint, distance);
}

// The hit already lies on the plane, so it needs no projection camera. When the ray meets the
// plane outside the polygon the result is false, yet hitPoint and distance still describe that
// plane hit.
bool Polygon2DWithTransform::Raycast(const engine::Ray& ray, Vector3& hitPoint, float& distance) const {
    return RaycastPolygonPlane(ray, hitPoint, distance) && ContainsAsConvex(hitPoint, nullptr);
}

bool Polygon2DWithTransform::Raycast(const engine::Ray& ray, Vector3& hitPoint) const {
    float distance;
    return Raycast(ray, hitPoint, distance);
}

bool Polygon2DWithTransform::Raycast(const engine::Ray& ray) const {
    Vector3 hitPoint;
    return Raycast(ray, hitPoint);
}

bool Polygon2DWithTransform::ContainsAsConvex(const Vector2& screenPoint, const engine::Camera& screenCamera) const {
    return Raycast(screenCamera.ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f)));
}

// The && keeps the zero filler of a failed projection from being tested as if it were a real
// point.
bool Polygon2DWithTransform::ContainsAsConvex(const Vector3& worldPoint, const engine::Camera* projectionCamera) const {
    Vector2 local;
    return ProjectIntoLocalSpace(worldPoint, projectionCamera, local) && polygon2D.ContainsAsConvex(local, 0.0f);
}

// A point that cannot be projected counts as outside, so one such point makes the whole test
// false.
bool Polygon2DWithTransform::ContainsAsConvex(const PointList& worldPoints,
                                              const engine::Camera* projectionCamera) const {
    for (const Vector3& point : worldPoints)
        if (!ContainsAsConvex(point, projectionCamera))
            return false;
    return true;
}

bool Polygon2DWithTransform::ContainsAtLeastAPointAsConvex(const PointList& worldPoints,
                                                           const engine::Camera* projectionCamera) const {
    for (const Vector3& point : worldPoints)
        if (ContainsAsConvex(point, projectionCamera))
            return true;
    return false;
}

// Testing the vertices is enough when this polygon is convex, since a convex area that holds them
// also holds the edges between them.
bool Polygon2DWithTransform::ContainsAsConvex(const Polygon2DWithTransform& other,
                                              const engine::Camera* projectionCamera) const {
    return ContainsAsConvex(other.GetVertices(), projectionCamera);
}

// Looks at vertices only. A bar from x = -2 to 2 laid across a unit square at the origin has no
// vertex inside, so the answer is false although the two cross; Overlaps compares the shapes
// themselves.
bool Polygon2DWithTransform::ContainsAtLeastAPointAsConvex(const Polygon2DWithTransform& other,
                                                           const engine::Camera* projectionCamera) const {
    return ContainsAtLeastAPointAsConvex(other.GetVertices(), projectionCamera);
}

// The order of the remaining vertices is kept, but after a skipped one the indices no longer match
// those of other, and its two neighbours become adjacent.
Polygon2D::VertexList
Polygon2DWithTransform::GetPolygonVerticesInLocalSpace(const Polygon2DWithTransform& other,
                                                       const engine::Camera* projectionCamera) const {
    Polygon2D::VertexList locals;
    for (const Vector3& point : other.GetVertices()) {
        Vector2 local;
        if (ProjectIntoLocalSpace(point, projectionCamera, local))
            locals.push_back(local);
    }
    return locals;
}

bool Polygon2DWithTransform::Overlaps(const Polygon2DWithTransform& other,
                                      const engine::Camera* projectionCamera) const {
    return polygon2D.Overlaps(GetPolygonVerticesInLocalSpace(other, projectionCamera));
}

// The vector is in this polygon's local units. With an x scale of 2, a local push of 1 along x is
// 2 units in the world, so take it through the transform before moving anything in world space.
Vector3 Polygon2DWithTransform::ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other,
                                                                         const engine::Camera* projectionCamera) const {
    return polygon2D.ComputePushVectorToKeepInsideBounds(GetPolygonVerticesInLocalSpace(other, projectionCamera));
}

Vector3 Polygon2DWithTransform::ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other,
                                                                         float thickness,
                                                                         const engine::Camera* projectionCamera) const {
    return polygon2D.ComputePushVectorToKeepInsideBounds(GetPolygonVerticesInLocalSpace(other, projectionCamera),
                                                         thickness);
}

// The direction is read in this polygon's local space and its z is dropped, as the push stays in
// the plane.
Vector3 Polygon2DWithTransform::ComputePushVectorAlongALocalDirectionToGetInsidePolygon(
    const Vector3& localDirection, const Polygon2DWithTransform& other, const engine::Camera* projectionCamera) const {
    return polygon2D.ComputePushVectorAlongDirectionToGetInsidePolygon(
        Vector2(localDirection.x, localDirection.y), GetPolygonVerticesInLocalSpace(other, projectionCamera));
}

// Takes the ray from the referential to world space and on to local space, then brings the hit
// back the same way. With the referential at x = 10 and the polygon at x = 4, both unrotated and
// unscaled, origin 0 becomes 10 and then 6; a local hit at x = 0.5 returns as 4.5 and then -5.5.
// Unlike the other queries, this one needs a transform and reports no hit without it.
bool Polygon2DWithTransform::RaycastPerimeter(const engine::Ray& rayInReferential, const engine::Transform& referential,
                                              Vector3& hitPoint) const {
    hitPoint = Vector3::zero();
    const engine::Transform* transform = polygonXYPlaneTransform.get();
    if (!transform)
        return false;
    const Vector3 origin = transform->InverseTransformPoint(referential.TransformPoint(rayInReferential.origin()));
    // The direction goes through the vector transforms, which leave out translation; the point
    // transforms would add the positions to it and turn the ray.
    const Vector3 direction =
        transform->InverseTransformVector(referential.TransformVector(rayInReferential.direction()));
    Vector2 localHit;
    if (!polygon2D.RaycastPerimeter(engine::Ray(origin, direction), localHit, engine::Mathf::Infinity))
        return false;
    hitPoint = referential.InverseTransformPoint(transform->TransformPoint(Vector3(localHit.x, localHit.y, 0.0f)));
    return true;
}

void Polygon2DWithTransform::DisplayGizmos(bool drawLines, bool drawVertices, bool drawTransform,
                                           const engine::Color& lineColor, const engine::Color& vertexColor,
                                           float vertexSize) const {
    if (drawTransform)
        DisplayTransformGizmos();
    if (drawLines)
        DisplayLinesGizmos(lineColor);
    if (drawVertices)
        DisplayVerticesGizmos(vertexColor, vertexSize);
}

// Draws nothing without a transform, whereas the outline and the vertices still appear at their
// untransformed coordinates.
void Polygon2DWithTransform::DisplayTransformGizmos() const {
    const engine::Transform* transform = polygonXYPlaneTransform.get();
    if (!transform)
        return;
    DrawNormalGizmo(transform->position(), transform->right(), engine::Color::red());
    DrawNormalGizmo(transform->position(), transform->up(), engine::Color::green());
    DrawNormalGizmo(transform->position(), transform->forward(), engine::Color::blue());
}

void Polygon2DWithTransform::DisplayLinesGizmos(const engine::Color& color) const {
    GizmoUtility::DrawClosedOutline(GetVertices(), color);
}

void Polygon2DWithTransform::DisplayVerticesGizmos(const engine::Color& color, float size) const {
    for (const Vector3& vertex : GetVertices())
        GizmoUtility::DrawSphere(vertex, size, color);
}

// The line is as long as normal, which is added unscaled.
void Polygon2DWithTransform::DrawNormalGizmo(const Vector3& position, const Vector3& normal,
                                             const engine::Color& color) {
    engine::Debug::DrawLine(position, position + normal, color);
}

} // namespace UniButton
