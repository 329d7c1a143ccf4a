#pragma once
// Keeps the same world width in view whatever the screen's shape.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Quarnish {

class CameraAdaptSizeToKeepSameWidth : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cameraComponent;
    float width = 10.8f;

    // Half the visible height; the current size when the width is 0.
    static float OrthographicSize(float width, int screenWidth, int screenHeight, float current);

    void LateUpdate() override;
};

} // namespace Quarnish
