/*
 * Draws the handle as a wire cube centred on its transform, in the caller's colour.
 */
#include "framework/support/curves/BezierTangentPoint.h"

#include "framework/support/curves/BezierGizmos.h"

#include "engine/core/Transform.h"

namespace vashk {

void BezierTangentPoint::DrawGizmos(const engine::Color& color) const {
    BezierGizmos::WireCube(transform()->position(), 0.1f, color);
}

} // namespace vashk
