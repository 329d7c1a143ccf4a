#pragma once
// One rate opportunity each time a game over is confirmed, when a rate
// manager exists.
#include "framework/support/SubscriptionSlot.h"

#include "engine/core/Behaviour.h"

namespace GameFramework::SimpleGame::Rate {

class RateOpportunityOnGameOverConfirmed : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override { listening.Reset(); }

private:
    SubscriptionSlot listening;
};

} // namespace GameFramework::SimpleGame::Rate
