/*
 * Draws the point as a wire sphere of radius 0.1 and a line to each handle that is set, leaving
 * the handles' own cubes to BezierTangentPoint.
 */
#include "framework/support/curves/BezierPoint.h"

#include "framework/support/curves/BezierGizmos.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace vashk {

void BezierPoint::DrawGizmos() const {
    const engine::Vector3 position = transform()->position();
    BezierGizmos::WireSphere(position, 0.1f, gizmo.pointColor);
    for (const auto& handle : {leftTangent, rightTangent})
        if (handle)
            engine::Debug::DrawLine(position, handle->transform()->position(), gizmo.pointColor);
}

} // namespace vashk
