/*
 * Evaluates one cubic segment or its derivative, and samples whole chains of segments.
 * ComputeVertices and ComputeTangents run the same Sample loop with different evaluators, so their
 * results correspond index by index.
 */
#include "framework/support/curves/BezierCurveUtility.h"

namespace vashk {

engine::Vector3 BezierCurveUtility::EvaluateBezier(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                                   const engine::Vector3& p2, const engine::Vector3& p3) {
    const float u = 1.0f - t;
    // The weights sum to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. At t = 0 only p0
    // remains, at t = 1 only p3.
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

engine::Vector3 BezierCurveUtility::EvaluateBezierTangent(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                                          const engine::Vector3& p2, const engine::Vector3& p3) {
    const float u = 1.0f - t;
    // These weights sum to 0, so shifting all four points together leaves the tangent unchanged.
    // At t = 0 the result is 3 * (p1 - p0), which is zero when the handle lies on its point.
    return p0 * (-3.0f * u * u) + p1 * (3.0f * u * u - 6.0f * u * t) + p2 * (6.0f * u * t - 3.0f * t * t) +
           p3 * (3.0f * t * t);
}

namespace {
template <class F>
std::vector<engine::Vector3> Sample(const std::vector<BezierControlPoint>& points, int verticesBySegment, F evaluate) {
    std::vector<engine::Vector3> samples;
    // This check also keeps size() - 1 below from wrapping around on an empty list.
    if (points.size() < 2 || verticesBySegment <= 0)
        return samples;
    samples.reserve((points.size() - 1) * static_cast<std::size_t>(verticesBySegment));
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const BezierControlPoint& a = points[k];
        const BezierControlPoint& b = points[k + 1];
        const engine::Vector3 p1 = a.position + a.rightTangent, p2 = b.position + b.leftTangent;
        // Three points at 10 vertices per segment give 20 samples; vertices 9 and 10 are both the
        // middle point.
        for (int i = 0; i < verticesBySegment; ++i)
            samples.push_back(
                evaluate(BezierCurveUtility::SampleParameter(i, verticesBySegment), a.position, p1, p2, b.position));
    }
    return samples;
}
} // namespace

std::vector<engine::Vector3> BezierCurveUtility::ComputeVertices(const std::vector<BezierControlPoint>& points,
                                                                 int verticesBySegment) {
    return Sample(points, verticesBySegment, EvaluateBezier);
}

std::vector<engine::Vector3> BezierCurveUtility::ComputeTangents(const std::vector<BezierControlPoint>& points,
                                                                 int verticesBySegment) {
    return Sample(points, verticesBySegment, EvaluateBezierTangent);
}

} // namespace vashk
