#pragma once
// Carries one polygon on a scene object (a fresh one holds the unit square).
#include "framework/input/Polygon2DWithTransform.h"

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace UniButton {

class PolygonShape : public engine::Component {
public:
    // Helper drawing of the outline.
    void DrawGizmos() const { polygon.DisplayLinesGizmos(gizmoColor); }

    Polygon2DWithTransform polygon{EPolygonPrimitive::Square};
    engine::Color gizmoColor = engine::Color::red();
};

} // namespace UniButton
