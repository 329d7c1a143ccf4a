#pragma once
// The area of a RectangleShape component. Without one every point is outside.
#include "framework/input/RectangleShape.h"
#include "framework/input/TouchZoneBase.h"

namespace UniButton {

class TouchZone_RectangleShape : public TouchZoneBase {
public:
    engine::Ref<RectangleShape> rectangleShape;
    bool invertZone = false;

    // Whether the point falls inside; the plane point in world space.
    bool Project(const engine::Vector2& screenPoint, engine::Vector3& projectionInWorldSpace) const;

protected:
    bool _ContainsScreenPoint(const engine::Vector2& screenPoint, const engine::Camera& camera) const override;
};

} // namespace UniButton
