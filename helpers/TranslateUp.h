#pragma once
// Moves its object up along its local axes by moveUpPower every frame
// (frame-rate dependent).
#include "engine/core/Behaviour.h"

namespace helpers {

class TranslateUp : public engine::Behaviour {
public:
    float moveUpPower = 0.1f;

    void Update() override;
};

} // namespace helpers
