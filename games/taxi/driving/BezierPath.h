#pragma once
// A chain of cubic Bézier curves behind every drivable path: control points
// p0, h0, h1, p1, h1', ... (each curve takes four consecutive points and
// shares its last with the next), sampled into a polyline.
#include "engine/core/Vector3.h"

#include <optional>
#include <vector>

namespace taxi {

enum class BezierInterpolationMode { Mode0 = 0, Mode1 = 1, Mode2 = 2 };

class BezierPath {
public:
    static constexpr float MINIMUM_SQR_DISTANCE = 0.01f;
    static constexpr float DIVISION_THRESHOLD = -0.99f;

    // Points per curve in modes 0 and 1; the caller sets it before sampling.
    int SEGMENTS_PER_CURVE = 10;

    void SetControlPoints(const std::vector<engine::Vector3>& list);
    std::vector<engine::Vector3>& GetControlPoints() { return controlPoints; }
    const std::vector<engine::Vector3>& GetControlPoints() const { return controlPoints; }
    int CurveCount() const { return curveCount; }

    static engine::Vector3 CalculateBezierPoint(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                                const engine::Vector3& p2, const engine::Vector3& p3);
    engine::Vector3 CalculateBezierPoint(int curveIndex, float t) const;

    // Modes 0, 1 and 2; no list for any other mode.
    std::optional<std::vector<engine::Vector3>> GetDrawingPoints(int mode) const;
    std::vector<engine::Vector3> GetDrawingPoints0() const;
    std::vector<engine::Vector3> GetDrawingPoints1() const;
    std::vector<engine::Vector3> GetDrawingPoints2() const;
    // The adaptive points of one curve, both ends included.
    std::vector<engine::Vector3> FindDrawingPoints(int curveIndex) const;

    // Fitting operations (not used by the game).
    void Interpolate(const std::vector<engine::Vector3>& points, float scale);
    void SamplePoints(const std::vector<engine::Vector3>& points, float minSqrDistance, float maxSqrDistance,
                      float scale);

private:
    // Refines [t0, t1], inserting before `insertionIndex`; returns how many points it inserted.
    int FindDrawingPoints(int curveIndex, float t0, float t1, std::vector<engine::Vector3>& points,
                          int insertionIndex) const;

    std::vector<engine::Vector3> controlPoints;
    int curveCount = 0;
};

} // namespace taxi
