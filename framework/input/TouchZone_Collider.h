#pragma once
// The area of a 2D physics collider, tested on its object's plane. A point
// that does not project onto the plane is outside, even when inverted; so is
// every point without a collider.
#include "framework/input/TouchZoneBase.h"

#include "engine/physics2d/Collider2D.h"

namespace UniButton {

class TouchZone_Collider : public TouchZoneBase {
public:
    engine::Ref<engine::Collider2D> colliderComponent;
    bool invertZone = false;

protected:
    bool _ContainsScreenPoint(const engine::Vector2& screenPoint, const engine::Camera& camera) const override;
};

} // namespace UniButton
