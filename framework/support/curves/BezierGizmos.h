#pragma once
// Wire shapes drawn as debug lines (shown in development builds).
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace vashk {

class BezierGizmos {
public:
    static void WireSphere(const engine::Vector3& centre, float radius, const engine::Color& color);
    static void WireCube(const engine::Vector3& centre, float edge, const engine::Color& color);
};

} // namespace vashk
