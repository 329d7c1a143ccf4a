#pragma once
// A rectangle laid out in screen units and docked in the camera's viewport;
// lower edges inside, upper edges outside. Without a rectangle it contains
// nothing.
#include "framework/input/ScreenRectangle.h"
#include "framework/input/TouchZoneBase.h"

#include "engine/core/Color.h"

#include <optional>

namespace UniButton {

class TouchZone_ScreenRectangle : public TouchZoneBase {
public:
    std::optional<ScreenRectangle> screenRectangle;
    engine::Color gizmoColor = engine::Color::red();

    void DisplayGizmos(const engine::Camera& camera) const override;

protected:
    bool _ContainsScreenPoint(const engine::Vector2& screenPoint, const engine::Camera& camera) const override;

private:
    engine::Rect GetScreenRectangle(const engine::Camera& camera) const;
};

} // namespace UniButton
