#pragma once
// Turns each direct child (the light beams) about z at `speed` degrees per second.
#include "engine/core/Behaviour.h"

namespace taxi {

class PoliceCarLightControl : public engine::Behaviour {
public:
    PoliceCarLightControl();
    PoliceCarLightControl(const PoliceCarLightControl& other) = default;

    float speed = 10.0f;

    void Update() override;
};

} // namespace taxi
