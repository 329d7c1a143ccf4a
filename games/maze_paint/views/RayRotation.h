#pragma once
// Spins its object about its own forward axis by `_speed` degrees every
// frame (per frame, not scaled by time).
#include "engine/core/Behaviour.h"

namespace maze_paint {

class RayRotation : public engine::Behaviour {
public:
    float _speed = 1.0f;

    RayRotation() = default;
    RayRotation(const RayRotation& other) = default;

    void Update() override;
};

} // namespace maze_paint
