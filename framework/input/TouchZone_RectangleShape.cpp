/*
 * Passes screen points to the shape, either for a plain inside test or for the projected world
 * point as well.
 */
#include "framework/input/TouchZone_RectangleShape.h"

namespace UniButton {

bool TouchZone_RectangleShape::Project(const engine::Vector2& screenPoint,
                                       engine::Vector3& projectionInWorldSpace) const {
    // Set before the checks so that the caller gets a defined value even without a shape or
    // camera.
    projectionInWorldSpace = engine::Vector3::zero();
    const RectangleShape* shape = rectangleShape.get();
    const engine::Camera* camera = GetCamera();
    return shape && camera && shape->Project(*camera, screenPoint, projectionInWorldSpace);
}

bool TouchZone_RectangleShape::_ContainsScreenPoint(const engine::Vector2& screenPoint,
                                                    const engine::Camera& camera) const {
    const RectangleShape* shape = rectangleShape.get();
    if (!shape)
        return false;
    // Inversion applies only when a shape exists.
    return shape->Contains(camera, screenPoint) != invertZone;
}

} // namespace UniButton
