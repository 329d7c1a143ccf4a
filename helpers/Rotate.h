#pragma once
// A spinner about its local z axis in unscaled time, so it keeps turning
// while the game is paused.
#include "engine/core/Behaviour.h"

namespace helpers {

class Rotate : public engine::Behaviour {
public:
    float loaderRotationSpeed = -100.0f; // degrees per second

    void Update() override;
};

} // namespace helpers
