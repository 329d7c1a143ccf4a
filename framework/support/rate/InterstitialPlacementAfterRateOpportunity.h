#pragma once
// Turns each passed rate opportunity (and each ended ask) into one
// interstitial opportunity of the AdsManager, when one exists.
#include "framework/support/SubscriptionSlot.h"

#include "engine/core/Behaviour.h"

namespace UniRate::Ads {

class InterstitialPlacementAfterRateOpportunity : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override { listening.Reset(); }

private:
    GameFramework::SubscriptionSlot listening;
};

} // namespace UniRate::Ads
