#pragma once
// A point of a Bezier chain with its incoming (left) and outgoing (right)
// handles; either may be empty.
#include "framework/support/curves/BezierTangentPoint.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace vashk {

class BezierPoint : public engine::Behaviour {
public:
    struct GizmoParameters {
        engine::Color pointColor = engine::Color::cyan();
    };

    BezierPoint() { SetReceivesFrameCallbacks(false); }

    engine::Ref<BezierTangentPoint> leftTangent;
    engine::Ref<BezierTangentPoint> rightTangent;
    GizmoParameters gizmo;

    void DrawGizmos() const;
};

} // namespace vashk
