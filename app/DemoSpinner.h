#pragma once
// Turns its object at a steady rate, so successive frames of the demo differ.
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace app {

class DemoSpinner : public engine::Behaviour {
public:
    // Degrees per second about each axis.
    engine::Vector3 degreesPerSecond{0.0f, 40.0f, 0.0f};

    void Update() override;
};

} // namespace app
