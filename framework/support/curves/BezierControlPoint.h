#pragma once
// A snapshot of one Bezier point in world space; the tangents are offsets
// from the position (zero for an empty handle).
#include "engine/core/Vector3.h"

namespace vashk {

struct BezierControlPoint {
    engine::Vector3 position;
    engine::Vector3 leftTangent;
    engine::Vector3 rightTangent;
};

} // namespace vashk
