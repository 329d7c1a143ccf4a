#pragma once
#include "engine/core/Behaviour.h"

namespace hub {

// A timed splash: after 4 seconds it loads the scene at build index 1.
class Logo : public engine::Behaviour {
public:
    float _time = 0.0f;
    void Update() override;
};

} // namespace hub
