#pragma once
// Selects the activator's group of the game state: 0 cover, 1 play, 2 game
// over.
#include "framework/support/SubscriptionSlot.h"
#include "framework/support/activation/Activator.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameFramework::SimpleGame {

class ActivatorController_GameState : public engine::Behaviour {
public:
    engine::Ref<UniActivation::Activator> activator;

    void Awake() override;
    void OnDestroy() override { listening.Reset(); }

private:
    void SelectCurrentState();
    SubscriptionSlot listening;
};

} // namespace GameFramework::SimpleGame
