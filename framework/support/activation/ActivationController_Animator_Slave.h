#pragma once
// Follows a master controller: on at once, off at once unless the master's
// activation is still in progress, in which case it goes off when that ends.
#include "framework/support/SubscriptionSlot.h"
#include "framework/support/activation/ActivationControllerBase.h"

namespace UniActivation {

class ActivationController_Animator_Slave : public ActivationControllerBase {
public:
    engine::Ref<ActivationControllerBase> master;

    // Replaces the base's creation step: no OnCreated, no initial state.
    void Awake() override;
    void OnDestroy() override { listening.Reset(); }

protected:
    void OnActiveChange() override;

private:
    GameFramework::SubscriptionSlot listening;
};

} // namespace UniActivation
