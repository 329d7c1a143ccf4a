/*
 * Computes the pixel rectangle from the camera at each call, so the test and the drawn outline use
 * the same area and nothing is cached.
 */
#include "framework/input/TouchZone_ScreenRectangle.h"

#include "framework/input/GizmoUtility.h"

namespace UniButton {

engine::Rect TouchZone_ScreenRectangle::GetScreenRectangle(const engine::Camera& camera) const {
    if (!screenRectangle)
        return {};
    return screenRectangle->GetScreenRectangleInPixel(camera);
}

bool TouchZone_ScreenRectangle::_ContainsScreenPoint(const engine::Vector2& screenPoint,
                                                     const engine::Camera& camera) const {
    const engine::Rect rect = GetScreenRectangle(camera);
    // Half-open on both axes: with x 10 and width 20, 10 is inside and 30 is outside, so adjoining
    // rectangles do not share an edge, and a zero-sized one contains nothing.
    return screenPoint.x >= rect.x && screenPoint.x < rect.x + rect.width && screenPoint.y >= rect.y &&
           screenPoint.y < rect.y + rect.height;
}

void TouchZone_ScreenRectangle::DisplayGizmos(const engine::Camera& camera) const {
    if (!screenRectangle)
        return; // no shape, no outline (not a point at the corner)
    GizmoUtility::DrawScreenRectangleGizmo(GetScreenRectangle(camera), gizmoColor, &camera);
}

} // namespace UniButton
