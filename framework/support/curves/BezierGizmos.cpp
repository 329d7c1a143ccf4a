/*
 * Approximates a sphere by three circles and a cube by its edges, sending each segment straight to
 * Debug::DrawLine without keeping state.
 */
#include "framework/support/curves/BezierGizmos.h"

#include "engine/core/Debug.h"

#include <cmath>

namespace vashk {

void BezierGizmos::WireSphere(const engine::Vector3& centre, float radius, const engine::Color& color) {
    constexpr int SEGMENTS = 16;
    constexpr float TURN = 6.2831853f;
    for (int plane = 0; plane < 3; ++plane)
        for (int i = 0; i < SEGMENTS; ++i) {
            auto at = [&](int k) {
                const float a = TURN * static_cast<float>(k) / SEGMENTS;
                const float c = std::cos(a) * radius, s = std::sin(a) * radius;
                return centre + (plane == 0   ? engine::Vector3{c, s, 0}
                                 : plane == 1 ? engine::Vector3{c, 0, s}
                                              : engine::Vector3{0, c, s});
            };
            // Index 16 is a full turn, so the last segment closes the circle; three planes make 48
            // lines.
            engine::Debug::DrawLine(at(i), at(i + 1), color);
        }
}

void BezierGizmos::WireCube(const engine::Vector3& centre, float edge, const engine::Color& color) {
    const float h = edge * 0.5f;
    auto corner = [&](int i) { return centre + engine::Vector3{(i & 1) ? h : -h, (i & 2) ? h : -h, (i & 4) ? h : -h}; };
    // Bits 1, 2 and 4 of a corner index pick the x, y and z side. Joining a corner to those with
    // one more bit set draws each of the 12 edges once: 0 goes to 1, 2 and 4, and 7 starts none.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit))
                engine::Debug::DrawLine(corner(i), corner(i | bit), color);
}

} // namespace vashk
