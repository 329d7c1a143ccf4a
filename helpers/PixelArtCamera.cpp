/*
 * Recomputes the camera size every frame, so it follows screen height changes; a height of 1280
 * with the defaults gives 1280 / 64 / 2 = 10.
 */
#include "helpers/PixelArtCamera.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace helpers {

void PixelArtCamera::Start() {
    myCamera = GetComponent<engine::Camera>();
    if (myCamera)
        myCamera->orthographic = true;
}

void PixelArtCamera::Update() {
    if (myCamera)
        myCamera->orthographicSize = static_cast<float>(engine::Screen::height()) / pixelBaseSize / scale;
}

} // namespace helpers
