#include "games/taxi/driving/FollowPath.h"

#include "games/taxi/driving/NodePath.h"
#include "games/taxi/road/NodeBehaviour.h"

#include "engine/core/GameObject.h"

namespace taxi {

using engine::Transform;
using engine::Vector3;

FollowPath::FollowPath() {
    SetReceivesFrameCallbacks(false);
}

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
    return node->childCount() > 1 ? node->GetChild(1)->position() : node->position();
}

void FollowPath::InitializeBerzierPath() {
    std::vector<Vector3> control;
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
        const Transform* node = points[static_cast<std::size_t>(i)].get();
        if (i > 0)
            control.push_back(IncomingHandle(i));
        control.push_back(node ? node->position() : Vector3::zero());
        control.push_back(OutgoingHandle(i));
    }
    if (_loop && count > 0) {
        const Transform* first = points[0].get();
        control.push_back(IncomingHandle(0));
        control.push_back(first ? first->position() : Vector3::zero());
    }
    *path = std::make_shared<BezierPath>();
    (*path)->SetControlPoints(control);
}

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

} // namespace taxi
