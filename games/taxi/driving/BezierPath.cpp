/*
 * Turns a list of control points into cubic curves and samples them into a polyline, either at
 * even steps of t or adaptively where the curve bends. The control points and the curve count are
 * shared state: setting or fitting points updates both, and the samplers read them afterwards.
 * SamplePoints thins a dense polyline and passes the result to Interpolate, which computes the
 * handles.
 */
#include "games/taxi/driving/BezierPath.h"

#include <cmath>

namespace taxi {

using engine::Vector3;

void BezierPath::SetControlPoints(const std::vector<Vector3>& list) {
    controlPoints = list;
    // The first curve takes four points and each further one takes three: 4 points give 1 curve, 7
    // give 2. With 6 points the count is still 1 and the last two are ignored.
    curveCount = (static_cast<int>(controlPoints.size()) - 1) / 3;
    if (curveCount < 0)
        curveCount = 0;
}

Vector3 BezierPath::CalculateBezierPoint(float t, const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                         const Vector3& p3) {
    const float u = 1.0f - t;
    const float uu = u * u;
    const float tt = t * t;
    return p0 * (uu * u) + p1 * (3.0f * uu * t) + p2 * (3.0f * u * tt) + p3 * (tt * t);
}

Vector3 BezierPath::CalculateBezierPoint(int curveIndex, float t) const {
    const std::size_t i = static_cast<std::size_t>(curveIndex) * 3;
    // Curve 1 uses points 3 to 6, so it needs at least seven. An index outside the list gives the
    // zero vector, which a caller cannot tell from a real point at the origin.
    if (curveIndex < 0 || i + 3 >= controlPoints.size())
        return Vector3::zero();
    return CalculateBezierPoint(t, controlPoints[i], controlPoints[i + 1], controlPoints[i + 2], controlPoints[i + 3]);
}

std::optional<std::vector<Vector3>> BezierPath::GetDrawingPoints(int mode) const {
    switch (mode) {
    case 0:
        return GetDrawingPoints0();
    case 1:
        return GetDrawingPoints1();
    case 2:
        return GetDrawingPoints2();
    default:
        return std::nullopt;
    }
}

std::vector<Vector3> BezierPath::GetDrawingPoints0() const {
    std::vector<Vector3> points;
    const float segments = static_cast<float>(SEGMENTS_PER_CURVE);
    for (int curve = 0; curve < curveCount; ++curve) {
        // Only the first curve adds its start, since each later start equals the end before it.
        // Two curves of 10 segments give 21 points, not 22.
        if (curve == 0)
            points.push_back(CalculateBezierPoint(curve, 0.0f));
        for (int j = 1; j <= SEGMENTS_PER_CURVE; ++j)
            points.push_back(CalculateBezierPoint(curve, static_cast<float>(j) / segments));
    }
    return points;
}

std::vector<Vector3> BezierPath::GetDrawingPoints1() const {
    std::vector<Vector3> points;
    const float segments = static_cast<float>(SEGMENTS_PER_CURVE);
    const int count = static_cast<int>(controlPoints.size());
    // Goes by the size of the list and not by curveCount, so it also follows points added or
    // removed through the mutable GetControlPoints, which leaves curveCount as it was.
    for (int i = 0; i < count - 3; i += 3) {
        const Vector3& p0 = controlPoints[static_cast<std::size_t>(i)];
        const Vector3& p1 = controlPoints[static_cast<std::size_t>(i + 1)];
        const Vector3& p2 = controlPoints[static_cast<std::size_t>(i + 2)];
        const Vector3& p3 = controlPoints[static_cast<std::size_t>(i + 3)];
        if (i == 0)
            points.push_back(CalculateBezierPoint(0.0f, p0, p1, p2, p3));
        for (int j = 1; j <= SEGMENTS_PER_CURVE; ++j)
            points.push_back(CalculateBezierPoint(static_cast<float>(j) / segments, p0, p1, p2, p3));
    }
    return points;
}

std::vector<Vector3> BezierPath::GetDrawingPoints2() const {
    std::vector<Vector3> points;
    for (int curve = 0; curve < curveCount; ++curve) {
        std::vector<Vector3> curvePoints = FindDrawingPoints(curve);
        // The first point repeats the last one of the curve before, so it is dropped.
        if (curve != 0 && !curvePoints.empty())
            curvePoints.erase(curvePoints.begin());
        points.insert(points.end(), curvePoints.begin(), curvePoints.end());
    }
    return points;
}

std::vector<Vector3> BezierPath::FindDrawingPoints(int curveIndex) const {
    std::vector<Vector3> points{CalculateBezierPoint(curveIndex, 0.0f), CalculateBezierPoint(curveIndex, 1.0f)};
    // The list already holds both ends, so refinement inserts from index 1, between them.
    FindDrawingPoints(curveIndex, 0.0f, 1.0f, points, 1);
    return points;
}

int BezierPath::FindDrawingPoints(int curveIndex, float t0, float t1, std::vector<Vector3>& points,
                                  int insertionIndex) const {
    const Vector3 left = CalculateBezierPoint(curveIndex, t0);
    const Vector3 right = CalculateBezierPoint(curveIndex, t1);
    // Ends the recursion once the two ends are less than 0.1 units apart (0.01 squared).
    if ((left - right).sqrMagnitude() < MINIMUM_SQR_DISTANCE)
        return 0;
    const float tMid = (t0 + t1) / 2.0f;
    const Vector3 mid = CalculateBezierPoint(curveIndex, tMid);
    const Vector3 leftDirection = (left - mid).normalized();
    const Vector3 rightDirection = (right - mid).normalized();
    // Seen from the middle, the ends of a straight piece lie in opposite directions and the dot
    // product is -1; above -0.99, a bend of roughly 8 degrees, the piece is split. The whole
    // range, the only one with its middle at 0.5, is split regardless, because an S-shaped curve
    // can have its middle on the straight line between its ends.
    if (Vector3::Dot(leftDirection, rightDirection) > DIVISION_THRESHOLD || std::fabs(tMid - 0.5f) < 0.0001f) {
        int inserted = FindDrawingPoints(curveIndex, t0, tMid, points, insertionIndex);
        // The left half goes in first and pushes the place of the middle along. With
        // insertionIndex 1 and two points from the left, mid lands at 3 and the right half starts
        // at 4, which keeps the list in order of t.
        points.insert(points.begin() + insertionIndex + inserted, mid);
        inserted += 1;
        inserted += FindDrawingPoints(curveIndex, tMid, t1, points, insertionIndex + inserted);
        return inserted;
    }
    return 0;
}

// Fits a chain through all the given points: n points give 3n - 2 control points and n - 1 curves,
// so 4 points give 10 and 3. The own list is cleared first, so the argument must not be this
// path's own control list.
void BezierPath::Interpolate(const std::vector<Vector3>& points, float scale) {
    controlPoints.clear();
    if (points.size() < 2) {
        curveCount = 0;
        return;
    }
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            const Vector3 tangent = (points[1] - points[0]) * scale;
            controlPoints.push_back(points[0]);
            controlPoints.push_back(points[0] + tangent);
        } else if (i == last) {
            const Vector3 tangent = (points[last] - points[last - 1]) * scale;
            controlPoints.push_back(points[last] - tangent);
            controlPoints.push_back(points[last]);
        } else {
            // Both handles of an inner point lie on one line, parallel to the line between its
            // neighbours, so the curve passes through without a kink. Each handle's length scales
            // with the distance to the neighbour on its side.
            const Vector3 tangent = (points[i + 1] - points[i - 1]).normalized();
            const Vector3 before = tangent * (scale * (points[i] - points[i - 1]).magnitude());
            const Vector3 after = tangent * (scale * (points[i + 1] - points[i]).magnitude());
            controlPoints.push_back(points[i] - before);
            controlPoints.push_back(points[i]);
            controlPoints.push_back(points[i] + after);
        }
    }
    curveCount = (static_cast<int>(controlPoints.size()) - 1) / 3;
}

void BezierPath::SamplePoints(const std::vector<Vector3>& points, float minSqrDistance, float maxSqrDistance,
                              float scale) {
    if (points.size() < 2)
        return;
    std::vector<Vector3> stack{points[0]};
    Vector3 candidate = points[1];
    for (std::size_t i = 2; i < points.size(); ++i) {
        // The candidate is kept only when the next point is far enough both from it and from the
        // last kept point. Both limits are squared distances.
        if ((points[i] - candidate).sqrMagnitude() > minSqrDistance &&
            (points[i] - stack.back()).sqrMagnitude() > maxSqrDistance)
            stack.push_back(candidate);
        candidate = points[i];
    }
    const Vector3 q = stack.back();
    stack.pop_back();
    // With only the first point left there is nothing to measure against: keep q as it is.
    if (!stack.empty()) {
        const Vector3 p = stack.back();
        // Evens out the last two gaps by moving q. On a line with p at 0, q at 6 and the end at 8,
        // length is (6 - 2) / 2 = 2, so q moves back to 4 and both gaps become 4.
        const float length = ((q - p).magnitude() - (candidate - q).magnitude()) / 2.0f;
        stack.push_back(q + (p - candidate).normalized() * length);
    } else {
        stack.push_back(q);
    }
    stack.push_back(candidate);
    // The list is passed on back to front, so the fitted curve runs from the last input point to
    // the first.
    Interpolate(std::vector<Vector3>(stack.rbegin(), stack.rend()), scale);
}

} // namespace taxi
