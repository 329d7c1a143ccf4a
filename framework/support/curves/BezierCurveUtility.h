#pragma once
// Cubic Bezier evaluation and sampling. Every segment is sampled at both
// ends, so a point shared by two segments appears twice.
#include "framework/support/curves/BezierControlPoint.h"

#include "engine/core/Vector3.h"

#include <vector>

namespace vashk {

class BezierCurveUtility {
public:
    static engine::Vector3 EvaluateBezier(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                          const engine::Vector3& p2, const engine::Vector3& p3);
    // The derivative (not normalised).
    static engine::Vector3 EvaluateBezierTangent(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                                 const engine::Vector3& p2, const engine::Vector3& p3);
    // (n - 1) x verticesBySegment points; one sample per segment takes t = 0.
    static std::vector<engine::Vector3> ComputeVertices(const std::vector<BezierControlPoint>& points,
                                                        int verticesBySegment);
    static std::vector<engine::Vector3> ComputeTangents(const std::vector<BezierControlPoint>& points,
                                                        int verticesBySegment);
    // Sample i of `count` over [0, 1]; a single sample takes 0.
    static float SampleParameter(int i, int count) {
        return count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    }
};

} // namespace vashk
