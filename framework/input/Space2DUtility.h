#pragma once
// A flat scene object's plane (through its position, normal minus its
// forward axis: its local XY plane) and screen points projected onto it.
#include "engine/core/Plane.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace UniButton {

class Space2DUtility {
public:
    static engine::Plane Compute2DObjectPlane(const engine::Transform& transform);
    // False with the zero point when the view ray is parallel to the plane or
    // meets it behind the camera.
    static bool ProjectScreenPointOn2DObjectInWorldSpace(const engine::Transform& transform,
                                                         const engine::Camera& camera,
                                                         const engine::Vector2& screenPoint,
                                                         engine::Vector3& worldPoint);
    static bool ProjectScreenPointOn2DObjectInWorldSpace(const engine::Transform& transform,
                                                         const engine::Camera& camera,
                                                         const engine::Vector2& screenPoint,
                                                         engine::Vector2& worldPoint);
    static bool ProjectScreenPointOn2DObjectInLocalSpace(const engine::Transform& transform,
                                                         const engine::Camera& camera,
                                                         const engine::Vector2& screenPoint,
                                                         engine::Vector3& localPoint);
    static bool ProjectScreenPointOn2DObjectInLocalSpace(const engine::Transform& transform,
                                                         const engine::Camera& camera,
                                                         const engine::Vector2& screenPoint,
                                                         engine::Vector2& localPoint);
};

} // namespace UniButton
