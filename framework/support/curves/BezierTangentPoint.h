#pragma once
// A handle of a Bezier point: its position is the handle.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace vashk {

class BezierTangentPoint : public engine::Behaviour {
public:
    BezierTangentPoint() { SetReceivesFrameCallbacks(false); }
    // A wire cube of edge 0.1 as debug lines.
    void DrawGizmos(const engine::Color& color) const;
};

} // namespace vashk
