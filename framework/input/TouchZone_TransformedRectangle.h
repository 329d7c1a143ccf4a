/*
 * Tests a screen point against a rectangle placed by the component's own transform, as seen
 * through the given camera. The gizmo outline uses the same rectangle and transform, so the drawn
 * lines follow the tested area.
 */
#pragma once
// A rectangle on the zone's own transform.
#include "framework/input/Rectangle.h"
#include "framework/input/TouchZoneBase.h"

#include "engine/core/Color.h"
#include "engine/core/Transform.h"

namespace UniButton {

class TouchZone_TransformedRectangle : public TouchZoneBase {
public:
    Rectangle rectangle;
    engine::Color gizmoColor = engine::Color::red();

    void DisplayGizmos(const engine::Camera&) const override { rectangle.DisplayLinesGizmos(*transform(), gizmoColor); }

protected:
    bool _ContainsScreenPoint(const engine::Vector2& screenPoint, const engine::Camera& camera) const override {
        return rectangle.Contains(*transform(), camera, screenPoint);
    }
};

} // namespace UniButton
