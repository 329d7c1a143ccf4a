#pragma once
// Rectangles given in screen units, converted to pixels and docked.
#include "framework/input/ScreenDockingUtility.h"
#include "framework/input/ScreenScalarUtility.h"

#include "engine/core/Rect.h"

namespace engine {
class Camera;
}

namespace UniButton {

class ScreenRectangleUtility {
public:
    // x and width along the width, y and height along the height; not docked.
    static engine::Rect GetLocalScreenRectangleInPixel(const engine::Rect& rect, EScreenScalarUnit unit,
                                                       const engine::Rect& viewport);
    static engine::Rect GetLocalScreenRectangleInPixel(const engine::Rect& rect, EScreenScalarUnit unit,
                                                       const engine::Camera& camera);
    static engine::Rect GetScreenRectangleInPixel(const engine::Rect& rect, EScreenScalarUnit unit,
                                                  EScreenDocking docking, const engine::Rect& viewport);
    static engine::Rect GetScreenRectangleInPixel(const engine::Rect& rect, EScreenScalarUnit unit,
                                                  EScreenDocking docking, const engine::Camera& camera);
};

} // namespace UniButton
