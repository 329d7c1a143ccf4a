#pragma once
// A convex polygon on a transform's plane (the unit square by default).
#include "framework/input/Polygon2DWithTransform.h"
#include "framework/input/TouchZoneBase.h"

#include "engine/core/Color.h"

namespace UniButton {

class TouchZone_TransformedPolygon : public TouchZoneBase {
public:
    Polygon2DWithTransform polygon{EPolygonPrimitive::Square};
    engine::Color gizmoColor = engine::Color::red();

    void DisplayGizmos(const engine::Camera&) const override { polygon.DisplayLinesGizmos(gizmoColor); }

protected:
    bool _ContainsScreenPoint(const engine::Vector2& screenPoint, const engine::Camera& camera) const override {
        return polygon.ContainsAsConvex(screenPoint, camera);
    }
};

} // namespace UniButton
