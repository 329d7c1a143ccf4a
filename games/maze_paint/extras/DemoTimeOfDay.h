#pragma once
// A day and night cycle for a demonstration scene: the light's intensity and
// its object's pitch follow a cosine over `cycleDuration`, from the values
// the scene starts with (noon) down to `minAngle` and no light (midnight).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
}

namespace maze_paint {

class DemoTimeOfDay : public engine::Behaviour {
public:
    engine::Ref<engine::Light> light;
    float cycleDuration = 60.0f; // seconds
    float minAngle = -10.0f;     // degrees of pitch at midnight

    void Start() override;
    void Update() override;

private:
    float maxAngle = 0.0f, fixedYaw = 0.0f, maxIntensity = 1.0f;
};

} // namespace maze_paint
