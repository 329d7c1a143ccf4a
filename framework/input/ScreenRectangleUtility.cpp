/*
 * Converts a rectangle from a screen unit to pixels and, on request, docks it in the viewport. The
 * local variants only convert; the docked ones convert first and then hand the pixel result to
 * ScreenDockingUtility. The camera overloads use the camera's pixelRect as the viewport.
 */
#include "framework/input/ScreenRectangleUtility.h"

#include "engine/render/Camera.h"

namespace UniButton {

engine::Rect ScreenRectangleUtility::GetLocalScreenRectangleInPixel(const engine::Rect& rect, EScreenScalarUnit unit,
                                                                    const engine::Rect& viewport) {
    using O = EScreenScalarUseOrientation;
    // Each component is converted as a distance, so the viewport's position plays no part yet.
    // With ScreenPercent, (10, 10, 50, 25) on 1920 by 1080 becomes (192, 108, 960, 270); with
    // ScreenHeightPercent the height serves for all four, giving (108, 108, 540, 270).
    return {ScreenScalarUtility::GetScreenDistanceInPixel(rect.x, unit, O::Width, viewport),
            ScreenScalarUtility::GetScreenDistanceInPixel(rect.y, unit, O::Height, viewport),
            ScreenScalarUtility::GetScreenDistanceInPixel(rect.width, unit, O::Width, viewport),
            ScreenScalarUtility::GetScreenDistanceInPixel(rect.height, unit, O::Height, viewport)};
}

engine::Rect ScreenRectangleUtility::GetLocalScreenRectangleInPixel(const engine::Rect& rect, EScreenScalarUnit unit,
                                                                    const engine::Camera& camera) {
    return GetLocalScreenRectangleInPixel(rect, unit, camera.pixelRect());
}

engine::Rect ScreenRectangleUtility::GetScreenRectangleInPixel(const engine::Rect& rect, EScreenScalarUnit unit,
                                                               EScreenDocking docking, const engine::Rect& viewport) {
    // Conversion has to come first because docking mixes the rectangle with viewport edges in
    // pixels. The (192, 108, 960, 270) rectangle docked TopRight lands at x = 1920 - 1152 = 768
    // and y = 1080 - 378 = 702.
    return ScreenDockingUtility::ComputeDockedScreenRectangle(GetLocalScreenRectangleInPixel(rect, unit, viewport),
                                                              docking, viewport);
}

engine::Rect ScreenRectangleUtility::GetScreenRectangleInPixel(const engine::Rect& rect, EScreenScalarUnit unit,
                                                               EScreenDocking docking, const engine::Camera& camera) {
    return GetScreenRectangleInPixel(rect, unit, docking, camera.pixelRect());
}

} // namespace UniButton
