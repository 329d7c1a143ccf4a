#pragma once
// A three-point curve, with an eased parameter on request. t is not clamped.
#include "engine/core/Vector3.h"

#include <array>
#include <vector>

namespace helpers {

class QuadraticBezierCurve {
public:
    // Takes the first three points; with fewer, an error is logged and the
    // curve stays at the origin.
    explicit QuadraticBezierCurve(const std::vector<engine::Vector3>& points);

    engine::Vector3 GetPoint(float t) const;
    // At easeOut(0, 1, t) when useEaseOut, else at easeInCubic(0, 1, t).
    engine::Vector3 GetPointEase(float t, bool useEaseOut) const;

    static engine::Vector3 CalculateQuadraticBezierPoint(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                                         const engine::Vector3& p2);
    static float easeOut(float start, float end, float value);
    // Squares the value (the name is older than the formula).
    static float easeInCubic(float start, float end, float value);

    std::array<engine::Vector3, 3> controlVerts{};
};

} // namespace helpers
