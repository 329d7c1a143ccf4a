/*
 * Projects screen points onto the plane of a flat scene object, in world or in local space. The
 * world Vector3 overload does the ray cast; the local one transforms its hit, and the Vector2
 * overloads drop z from the matching Vector3 result. A miss returns false and leaves zero in the
 * output, so callers must check the return value to tell it from a real hit at the origin.
 */
#include "framework/input/Space2DUtility.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace UniButton {

using engine::Vector2;
using engine::Vector3;

engine::Plane Space2DUtility::Compute2DObjectPlane(const engine::Transform& transform) {
    return engine::Plane(-transform.forward(), transform.position());
}

bool Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(const engine::Transform& transform,
                                                              const engine::Camera& camera, const Vector2& screenPoint,
                                                              Vector3& worldPoint) {
    // Written before the cast so that the early return on a miss leaves a defined point.
    worldPoint = Vector3::zero();
    const engine::Plane plane = Compute2DObjectPlane(transform);
    const engine::Ray ray = camera.ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    float distance = 0.0f;
    if (!plane.Raycast(ray, distance))
        return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(const engine::Transform& transform,
                                                              const engine::Camera& camera, const Vector2& screenPoint,
                                                              Vector2& worldPoint) {
    Vector3 point;
    const bool hit = ProjectScreenPointOn2DObjectInWorldSpace(transform, camera, screenPoint, point);
    // Dropping z loses depth if the object is tilted or away from z = 0, so this pair alone does
    // not give back the point on the plane.
    worldPoint = Vector2(point.x, point.y);
    return hit;
}

bool Space2DUtility::ProjectScreenPointOn2DObjectInLocalSpace(const engine::Transform& transform,
                                                              const engine::Camera& camera, const Vector2& screenPoint,
                                                              Vector3& localPoint) {
    Vector3 world;
    if (!ProjectScreenPointOn2DObjectInWorldSpace(transform, camera, screenPoint, world)) {
        // The world zero of a miss must not go through the inverse transform: for an unrotated,
        // unscaled object at (5, 0, 0) it would come out as (-5, 0, 0) instead of zero.
        localPoint = Vector3::zero();
        return false;
    }
    localPoint = transform.InverseTransformPoint(world);
    return true;
}

bool Space2DUtility::ProjectScreenPointOn2DObjectInLocalSpace(const engine::Transform& transform,
                                                              const engine::Camera& camera, const Vector2& screenPoint,
                                                              Vector2& localPoint) {
    Vector3 point;
    const bool hit = ProjectScreenPointOn2DObjectInLocalSpace(transform, camera, screenPoint, point);
    // Little is lost here, because a point on the object's own plane has a local z of zero apart
    // from rounding.
    localPoint = Vector2(point.x, point.y);
    return hit;
}

} // namespace UniButton
