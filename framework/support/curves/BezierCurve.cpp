/*
 * Evaluates the curve from the current transforms of its points, read afresh on each query, so a
 * moved point counts at once. GetPoint and GetTangent choose a segment with SegmentAt and pass its
 * four control positions to BezierCurveUtility, while the vertex and tangent lists sample the
 * whole chain there. Length and distance along the curve are sums of straight chords between
 * GetPoint results.
 */
#include "framework/support/curves/BezierCurve.h"

#include "framework/support/curves/BezierCurveUtility.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace vashk {

std::vector<BezierControlPoint> BezierCurve::ComputeControlPoints() const {
    std::vector<BezierControlPoint> records;
    records.reserve(points.size());
    for (const auto& point : points) {
        BezierControlPoint record;
        // An unset point still adds a default record, so record k always belongs to points[k].
        if (point) {
            record.position = point->transform()->position();
            if (point->leftTangent)
                record.leftTangent = point->leftTangent->transform()->position() - record.position;
            if (point->rightTangent)
                record.rightTangent = point->rightTangent->transform()->position() - record.position;
        }
        records.push_back(record);
    }
    return records;
}

std::vector<engine::Vector3> BezierCurve::ComputeVertices() const {
    return BezierCurveUtility::ComputeVertices(ComputeControlPoints(), verticesBySegment);
}

std::vector<engine::Vector3> BezierCurve::ComputeTangents() const {
    return BezierCurveUtility::ComputeTangents(ComputeControlPoints(), verticesBySegment);
}

BezierCurve::Segment BezierCurve::SegmentAt(float percent) const {
    // Needs at least two points: with one, the upper bound segments - 1 would fall below the lower
    // bound 0. Callers deal with shorter lists first.
    const int segments = static_cast<int>(points.size()) - 1;
    const float p = std::clamp(percent, 0.0f, 1.0f);
    const int index = std::clamp(static_cast<int>(std::floor(static_cast<float>(segments) * p)), 0, segments - 1);
    // With five points there are four segments: p = 0.6 gives floor(2.4) = index 2 and t = (0.6 -
    // 0.5) * 4 = 0.4. At p = 1 the index 4 is clamped to 3, which gives t = 1.
    const float t = (p - static_cast<float>(index) / static_cast<float>(segments)) * static_cast<float>(segments);
    return {index, t};
}

std::vector<engine::Vector3> BezierCurve::SegmentPoints(int index) const {
    const std::vector<BezierControlPoint> records = ComputeControlPoints();
    const BezierControlPoint& a = records[static_cast<std::size_t>(index)];
    const BezierControlPoint& b = records[static_cast<std::size_t>(index) + 1];
    // Tangents are stored as offsets, so adding them restores the handles' world positions; a zero
    // offset puts the handle on its own point.
    return {a.position, a.position + a.rightTangent, b.position + b.leftTangent, b.position};
}

engine::Vector3 BezierCurve::GetPoint(float percent) const {
    if (points.empty())
        return transform()->position();
    // The end is read straight from the last point, free of rounding. This also catches a single
    // point, which SegmentAt cannot handle.
    if (percent >= 1.0f || points.size() == 1) {
        const auto& last = points.back();
        return last ? last->transform()->position() : engine::Vector3::zero();
    }
    const Segment s = SegmentAt(percent);
    const auto p = SegmentPoints(s.index);
    return BezierCurveUtility::EvaluateBezier(s.t, p[0], p[1], p[2], p[3]);
}

engine::Vector3 BezierCurve::GetTangent(float percent) const {
    if (points.empty())
        return transform()->position();
    if (points.size() == 1)
        return engine::Vector3::zero();
    const Segment s = SegmentAt(percent);
    const auto p = SegmentPoints(s.index);
    return BezierCurveUtility::EvaluateBezierTangent(s.t, p[0], p[1], p[2], p[3]);
}

float BezierCurve::GetCurveLengthApproximation(int vertexCount) const {
    if (vertexCount <= 0)
        return 0.0f;
    float length = 0.0f;
    engine::Vector3 previous = GetPoint(BezierCurveUtility::SampleParameter(0, vertexCount));
    // Samples are even in p, not in distance: a vertexCount of 3 visits 0, 0.5 and 1 and adds two
    // chords. Chords cut across bends, so a low count underestimates the length; a count of 1
    // gives 0.
    for (int i = 1; i < vertexCount; ++i) {
        const engine::Vector3 next = GetPoint(BezierCurveUtility::SampleParameter(i, vertexCount));
        length += (next - previous).magnitude();
        previous = next;
    }
    return length;
}

engine::Vector3 BezierCurve::GetPointAlongTheCurve(float begin, float distance, float& end, float step,
                                                   float /*threshold*/) const {
    begin = std::clamp(begin, 0.0f, 1.0f);
    engine::Vector3 current = GetPoint(begin);
    if (distance <= 0.0f || step <= 0.0f) {
        end = begin;
        return current;
    }
    float sum = 0.0f;
    do {
        // The step is a share of p, so the distance it covers varies along the curve. If each step
        // covers 0.4 and distance is 1, the walk stops after three steps, at 1.2.
        begin += step;
        if (begin >= 1.0f) {
            end = 1.0f;
            return GetPoint(1.0f);
        }
        const engine::Vector3 next = GetPoint(begin);
        sum += (next - current).magnitude();
        current = next;
    } while (sum < distance);
    end = begin;
    return current;
}

void BezierCurve::RefreshPoints() {
    points.clear();
    int number = 1;
    for (BezierPoint* point : gameObject()->GetComponentsInChildren<BezierPoint>()) {
        points.emplace_back(point);
        if (autoName)
            point->gameObject()->name = std::to_string(number++);
    }
}

void BezierCurve::Update() {
    // Outside play the list is rebuilt on every update, so points set by hand last only with
    // autoFill off.
    if (!engine::Application::isPlaying() && autoFill)
        RefreshPoints();
}

void BezierCurve::DrawGizmos() const {
    const std::vector<engine::Vector3> vertices = ComputeVertices();
    for (std::size_t i = 1; i < vertices.size(); ++i)
        engine::Debug::DrawLine(vertices[i - 1], vertices[i], gizmo.curveColor);
    if (!gizmo.displayTangents)
        return;
    const std::vector<engine::Vector3> tangents = ComputeTangents();
    // Both lists come from the same points and count, so index i means the same sample in each.
    // The last vertex gets no tangent line.
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        // Half the scaled tangent on either side centres the line on its vertex.
        const engine::Vector3 half = tangents[i] * (gizmo.tangentScale * 0.5f);
        engine::Debug::DrawLine(vertices[i] - half, vertices[i] + half, gizmo.tangentColor);
    }
}

} // namespace vashk
