#pragma once
// One interstitial opportunity each time a game over is confirmed (after the
// continue countdown), when an AdsManager exists.
#include "framework/support/SubscriptionSlot.h"

#include "engine/core/Behaviour.h"

namespace GameFramework::SimpleGame::Ads {

class InterstitialPlacementOnGameOverConfirmed : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override { listening.Reset(); }

private:
    SubscriptionSlot listening;
};

} // namespace GameFramework::SimpleGame::Ads
