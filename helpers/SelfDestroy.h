#pragma once
// Destroys its object `time` seconds (scaled) after it starts.
#include "engine/core/Behaviour.h"

namespace helpers {

class SelfDestroy : public engine::Behaviour {
public:
    float time = 1.0f;

    void Start() override;
};

} // namespace helpers
