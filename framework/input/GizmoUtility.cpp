/*
 * Builds simple shapes from single debug lines; the screen rectangle is first projected to four
 * world corners and then drawn as a closed outline.
 */
#include "framework/input/GizmoUtility.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"

namespace UniButton {

using engine::Vector3;

void GizmoUtility::DrawScreenRectangleGizmo(const engine::Rect& screenRect, const engine::Color& color,
                                            const engine::Camera* camera) {
    if (!camera)
        return;
    // A thousandth of the way from near to far: planes at 1 and 1001 give a depth of 2.
    const float depth = camera->nearClipPlane + (camera->farClipPlane - camera->nearClipPlane) * 0.001f;
    std::vector<Vector3> corners;
    // The corners run around the edge in order; another order would draw crossing lines.
    for (const auto& [x, y] :
         {std::pair{screenRect.xMin(), screenRect.yMin()}, std::pair{screenRect.xMax(), screenRect.yMin()},
          std::pair{screenRect.xMax(), screenRect.yMax()}, std::pair{screenRect.xMin(), screenRect.yMax()}})
        corners.push_back(camera->ScreenToWorldPoint({x, y, depth}));
    DrawClosedOutline(corners, color);
}

void GizmoUtility::DrawClosedOutline(const std::vector<Vector3>& points, const engine::Color& color) {
    // The modulo joins the last point to the first: with four points, index 3 connects to 0. An
    // empty list draws nothing.
    for (std::size_t i = 0; i < points.size(); ++i)
        engine::Debug::DrawLine(points[i], points[(i + 1) % points.size()], color);
}

void GizmoUtility::DrawSphere(const Vector3& center, float radius, const engine::Color& color) {
    for (const Vector3& axis : {Vector3(radius, 0, 0), Vector3(0, radius, 0), Vector3(0, 0, radius)})
        engine::Debug::DrawLine(center - axis, center + axis, color);
}

} // namespace UniButton
