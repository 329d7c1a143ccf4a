#pragma once
// Plays a sound group the first time its object touches the floor after
// each enabling.
#include "engine/core/Behaviour.h"

#include <string>

namespace bottle_flip {

class GroundCollisionSound : public engine::Behaviour {
public:
    std::string soundName;
    bool collided = false;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDisable() override { collided = false; }
};

} // namespace bottle_flip
