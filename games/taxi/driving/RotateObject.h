#pragma once
// Turns its own object about z at `speed` degrees per second.
#include "engine/core/Behaviour.h"

namespace taxi {

class RotateObject : public engine::Behaviour {
public:
    RotateObject();
    RotateObject(const RotateObject& other) = default;

    float speed = 70.0f;

    void Update() override;
};

} // namespace taxi
