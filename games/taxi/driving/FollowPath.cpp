/*
 * Turns a list of nodes and their handles into sampled Bézier points for whatever drives along the
 * path. Handles are resolved per node, strung into one control-point list and handed to a
 * BezierPath that is built on the first request and then kept. The debug drawing goes through the
 * same control points but uses a curve of its own.
 */
#include "games/taxi/driving/FollowPath.h"

#include "games/taxi/driving/NodePath.h"
#include "games/taxi/road/NodeBehaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

#include <cmath>

namespace taxi {

using engine::Transform;
using engine::Vector3;

FollowPath::FollowPath() {
    SetReceivesFrameCallbacks(false);
}

// Looping and returning exclude each other: switching one on clears the other, while switching one
// off leaves the other as it was.
void FollowPath::SetLoop(bool value) {
    _loop = value;
    if (value)
        _pathReturn = false;
}

void FollowPath::SetPathReturn(bool value) {
    _pathReturn = value;
    if (value)
        _loop = false;
}

// NodePath offsets are added to this object's position without its rotation or scale. A node
// without NodePath or child uses its own position, so the curve gets no separate handle there. A
// missing node gives zero.
Vector3 FollowPath::IncomingHandle(int index) const {
    const Transform* node = points[static_cast<std::size_t>(index)].get();
    if (!node)
        return Vector3::zero();
    if (const NodePath* handles = node->gameObject()->GetComponent<NodePath>())
        return transform()->position() + handles->getHandlerPositionByIndex(0);
    return node->childCount() > 0 ? node->GetChild(0)->position() : node->position();
}

Vector3 FollowPath::OutgoingHandle(int index) const {
    const Transform* node = points[static_cast<std::size_t>(index)].get();
    if (!node)
        return Vector3::zero();
    if (const NodePath* handles = node->gameObject()->GetComponent<NodePath>())
        return transform()->position() + handles->getHandlerPositionByIndex(1);
    // The outgoing handle is the second child, so a node with a single child has only an incoming
    // one.
    return node->childCount() > 1 ? node->GetChild(1)->position() : node->position();
}

// Three nodes give p0, out0, in1, p1, out1, in2, p2, out2: two curves' worth of points plus the
// last node's outgoing handle. A loop adds in0 and p0, making 10 points, which is three curves.
std::vector<Vector3> FollowPath::ControlPoints() const {
    std::vector<Vector3> control;
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
        const Transform* node = points[static_cast<std::size_t>(i)].get();
        if (i > 0)
            control.push_back(IncomingHandle(i));
        // A missing node still fills its place, because dropping it would shift every later point
        // into the wrong role.
        control.push_back(node ? node->position() : Vector3::zero());
        control.push_back(OutgoingHandle(i));
    }
    if (_loop && count > 0) {
        const Transform* first = points[0].get();
        control.push_back(IncomingHandle(0));
        control.push_back(first ? first->position() : Vector3::zero());
    }
    return control;
}

// Each call replaces the kept curve with one from the nodes' present positions. Nodes moved after
// the first sampling have no effect on the sampled points until this is called again.
void FollowPath::InitializeBerzierPath() {
    *path = std::make_shared<BezierPath>();
    (*path)->SetControlPoints(ControlPoints());
}

// The segment count is set on every call, so the same kept curve can be sampled more coarsely or
// finely without rebuilding it.
std::vector<Vector3> FollowPath::GetBerzierPoints(int segments) {
    if (!*path)
        InitializeBerzierPath();
    (*path)->SEGMENTS_PER_CURVE = segments;
    return (*path)->GetDrawingPoints1();
}

NodeBehaviour* FollowPath::GetNodeBehaviour(int node) const {
    for (const auto& marker : nodesBehaviour)
        if (NodeBehaviour* found = marker.get(); found && found->node == node)
            return found;
    return nullptr;
}

// On an open path no curve enters the first node or leaves the last, so those two child handles
// shape nothing and are answered with false. Any other handle gets the path's general setting.
bool FollowPath::IsBerzier(const Transform* handle) const {
    if (!_loop && !points.empty()) {
        const Transform* first = points.front().get();
        const Transform* last = points.back().get();
        if (first && first->childCount() > 0 && first->GetChild(0) == handle)
            return false;
        if (last && last->childCount() > 1 && last->GetChild(1) == handle)
            return false;
    }
    return berzierPath;
}

namespace {

// Twelve straight chords of 30 degrees each stand in for the circle.
void DrawCircle(const Vector3& centre, float radius, const engine::Color& colour) {
    constexpr int SIDES = 12;
    for (int i = 0; i < SIDES; ++i) {
        const float a = engine::Mathf::PI * 2.0f * static_cast<float>(i) / SIDES;
        const float b = engine::Mathf::PI * 2.0f * static_cast<float>(i + 1) / SIDES;
        engine::Debug::DrawLine(centre + Vector3(std::cos(a), std::sin(a), 0) * radius,
                                centre + Vector3(std::cos(b), std::sin(b), 0) * radius, colour);
    }
}

void DrawArrow(const Vector3& from, const Vector3& to, const engine::Color& colour) {
    // The direction is cut to 0.15, so the triangle is 0.3 long, with its tip on the target point,
    // and 0.3 wide at the back.
    const Vector3 d = (to - from).normalized() * 0.15f;
    const Vector3 side(-d.y, d.x, 0);
    const Vector3 tip = to;
    const Vector3 back = to - d * 2.0f;
    engine::Debug::DrawLine(tip, back + side, colour);
    engine::Debug::DrawLine(back + side, back - side, colour);
    engine::Debug::DrawLine(back - side, tip, colour);
}

} // namespace

void FollowPath::OnDrawGizmos() {
    const engine::Color node{1.0f, 0.9f, 0.2f, 1.0f};
    const engine::Color handle{0.4f, 0.8f, 1.0f, 1.0f};
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const Transform* at = points[static_cast<std::size_t>(i)].get();
        if (!at)
            continue;
        DrawCircle(at->position(), 0.2f, node);
        engine::Debug::DrawLine(at->position(), IncomingHandle(i), handle);
        engine::Debug::DrawLine(at->position(), OutgoingHandle(i), handle);
    }
    // Drawn from where the nodes stand now; the path driven on is not touched.
    BezierPath preview;
    preview.SetControlPoints(ControlPoints());
    preview.SEGMENTS_PER_CURVE = segmentsForCurve;
    const std::vector<Vector3> curve = preview.GetDrawingPoints1();
    for (std::size_t i = 1; i < curve.size(); ++i) {
        engine::Debug::DrawLine(curve[i - 1], curve[i], node);
        // With 10 segments per curve, this puts two arrows on each curve.
        if (i % 5 == 0)
            DrawArrow(curve[i - 1], curve[i], node);
    }
}

} // namespace taxi
