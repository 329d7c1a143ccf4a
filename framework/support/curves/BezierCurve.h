#pragma once
// A piecewise cubic Bezier curve through a chain of points, each segment an
// equal share of the parameter p in [0, 1] whatever its length. Parameters
// are clamped to [0, 1]; a one-point curve is that point. A scene built in
// code sets `points` itself or calls RefreshPoints once (the automatic fill
// only runs while the app is not playing).
#include "framework/support/curves/BezierControlPoint.h"
#include "framework/support/curves/BezierPoint.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <vector>

namespace vashk {

class BezierCurve : public engine::Behaviour {
public:
    struct GizmoParameters {
        bool displayTangents = false;
        float tangentScale = 1.0f;
        engine::Color curveColor = engine::Color::white();
        engine::Color tangentColor = engine::Color::cyan();
    };

    std::vector<engine::Ref<BezierPoint>> points;
    bool autoFill = true;
    bool autoName = false;
    int verticesBySegment = 10;
    GizmoParameters gizmo;

    std::vector<BezierControlPoint> ComputeControlPoints() const;
    std::vector<engine::Vector3> ComputeVertices() const;
    std::vector<engine::Vector3> ComputeTangents() const;
    engine::Vector3 GetPoint(float percent) const;
    engine::Vector3 GetTangent(float percent) const;
    float GetCurveLengthApproximation(int vertexCount) const;
    // Walks from `begin` by `step` until the chord length reaches `distance`
    // (it may overshoot by one step); past the end it stops at p = 1. A
    // distance or step of 0 or less returns the begin point.
    engine::Vector3 GetPointAlongTheCurve(float begin, float distance, float& end, float step = 0.01f,
                                          float threshold = 0.0f) const;

    // Every active point on this object and below, in hierarchy order
    // (renamed "1", "2", ... with autoName).
    void RefreshPoints();
    void DrawGizmos() const;
    void Update() override;

private:
    struct Segment {
        int index;
        float t;
    };
    Segment SegmentAt(float percent) const;
    std::vector<engine::Vector3> SegmentPoints(int index) const;
};

} // namespace vashk
