#pragma once
// Keeps the camera on its object orthographic with a size of
// screen height / pixelBaseSize / scale.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace helpers {

class PixelArtCamera : public engine::Behaviour {
public:
    float pixelBaseSize = 64.0f;
    float scale = 2.0f;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> myCamera;
};

} // namespace helpers
