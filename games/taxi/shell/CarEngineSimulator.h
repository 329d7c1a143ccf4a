#pragma once
// The engine's revolutions from the throttle: rising while it is pressed,
// falling back towards idle when released. The engine sound reads them.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class EngineSound;
}

namespace taxi {

class CarEngineSimulator : public engine::Behaviour {
public:
    bool gasPedalPressing = false;
    float maxRPM = 7000.0f;
    float idle = 900.0f;
    float rpm = 0.0f;
    float accelerationSpeed = 1000.0f;
    float decelerationSpeed = 1200.0f;
    float accelerationValue = 1.0f;
    float pitchValue = 1.0f;
    // The engine-sound component fed every frame (the scene's).
    engine::Ref<engine::EngineSound> engineSound;

    void Start() override;
    void Update() override;

    void onPointerDownRaceButton() { gasPedalPressing = true; }
    void onPointerUpRaceButton() { gasPedalPressing = false; }

    // One frame of the model.
    void Step(float deltaTime);
};

} // namespace taxi
