/*
 * Evaluates a curve through three control points, taking the parameter directly or reshaped by an
 * easing function first. The parameter is not clamped, so values outside 0..1 run past the end
 * points.
 */
#include "helpers/QuadraticBezierCurve.h"

#include "engine/core/Log.h"

namespace helpers {

using engine::Vector3;

QuadraticBezierCurve::QuadraticBezierCurve(const std::vector<Vector3>& points) {
    // Points beyond the third are ignored; with fewer, controlVerts is not assigned.
    if (points.size() < 3) {
        engine::LogError("QuadraticBezierCurve: needs three points");
        return;
    }
    controlVerts = {points[0], points[1], points[2]};
}

Vector3 QuadraticBezierCurve::GetPoint(float t) const {
    return CalculateQuadraticBezierPoint(t, controlVerts[0], controlVerts[1], controlVerts[2]);
}

Vector3 QuadraticBezierCurve::GetPointEase(float t, bool useEaseOut) const {
    // At t = 0.5, ease-out evaluates the curve at 0.875 and the other branch at 0.25.
    return GetPoint(useEaseOut ? easeOut(0.0f, 1.0f, t) : easeInCubic(0.0f, 1.0f, t));
}

Vector3 QuadraticBezierCurve::CalculateQuadraticBezierPoint(float t, const Vector3& p0, const Vector3& p1,
                                                            const Vector3& p2) {
    const float u = 1.0f - t;
    // The weights sum to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

float QuadraticBezierCurve::easeOut(float start, float end, float value) {
    value -= 1.0f;
    return (end - start) * (value * value * value + 1.0f) + start;
}

float QuadraticBezierCurve::easeInCubic(float start, float end, float value) {
    return (end - start) * value * value + start;
}

} // namespace helpers
