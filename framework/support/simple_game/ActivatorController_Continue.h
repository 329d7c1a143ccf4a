#pragma once
// Shows the continue panel (index 1) while the countdown runs, index 0
// otherwise.
#include "framework/support/SubscriptionSlot.h"
#include "framework/support/activation/Activator.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameFramework::SimpleGame {

class ActivatorController_Continue : public engine::Behaviour {
public:
    engine::Ref<UniActivation::Activator> activator;

    void Awake() override;
    void OnDestroy() override { listening.Reset(); }

private:
    void Select(int index);
    SubscriptionSlot listening;
};

} // namespace GameFramework::SimpleGame
