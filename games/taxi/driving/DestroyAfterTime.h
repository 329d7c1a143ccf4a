#pragma once
// Destroys its object `duration` seconds after each enable.
#include "engine/core/Behaviour.h"

namespace taxi {

class DestroyAfterTime : public engine::Behaviour {
public:
    DestroyAfterTime();
    DestroyAfterTime(const DestroyAfterTime& other) = default;

    float duration = 5.0f;

    void OnEnable() override;
    void DestroyAfter();
};

} // namespace taxi
