/*
 * Recomputes the camera's size in LateUpdate from the current screen, so a rotation or resize is
 * picked up without an event.
 */
#include "games/snake/CameraAdaptSizeToKeepSameWidth.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace Quarnish {

float CameraAdaptSizeToKeepSameWidth::OrthographicSize(float width, int screenWidth, int screenHeight, float current) {
    if (screenWidth == 0)
        return current;
    // A width of 10.8 on a 1080 by 1920 screen gives 5.4 * 1920 / 1080 = 9.6.
    return width * 0.5f * static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
}

void CameraAdaptSizeToKeepSameWidth::LateUpdate() {
    if (cameraComponent)
        cameraComponent->orthographicSize = OrthographicSize(width, engine::Screen::width(), engine::Screen::height(),
                                                             cameraComponent->orthographicSize);
}

} // namespace Quarnish
