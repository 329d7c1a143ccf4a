#pragma once
// A rectangle laid out on the screen: position and size in one screen unit,
// docked to a corner or the centre of the viewport.
#include "framework/input/ScreenRectangleUtility.h"

namespace UniButton {

struct ScreenRectangle {
    engine::Rect rectangle;
    EScreenScalarUnit t = EScreenScalarUnit::Pixel;
    EScreenDocking docking = EScreenDocking::BottomLeft;

    engine::Rect GetLocalScreenRectangleInPixel(const engine::Rect& viewport) const {
        return ScreenRectangleUtility::GetLocalScreenRectangleInPixel(rectangle, t, viewport);
    }
    engine::Rect GetLocalScreenRectangleInPixel(const engine::Camera& camera) const {
        return ScreenRectangleUtility::GetLocalScreenRectangleInPixel(rectangle, t, camera);
    }
    engine::Rect GetScreenRectangleInPixel(const engine::Rect& viewport) const {
        return ScreenRectangleUtility::GetScreenRectangleInPixel(rectangle, t, docking, viewport);
    }
    engine::Rect GetScreenRectangleInPixel(const engine::Camera& camera) const {
        return ScreenRectangleUtility::GetScreenRectangleInPixel(rectangle, t, docking, camera);
    }
};

} // namespace UniButton
