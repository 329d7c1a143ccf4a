#pragma once
// Applies the player's sound switch to every game sound.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace bottle_flip {

class MuteController : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void UpdateMute();

private:
    engine::Subscription soundSubscription;
};

} // namespace bottle_flip
