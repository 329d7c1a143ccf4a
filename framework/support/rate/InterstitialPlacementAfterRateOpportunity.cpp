/*
 * Subscribes to the static rate event in Awake and forwards it until the slot is reset on
 * destruction.
 */
#include "framework/support/rate/InterstitialPlacementAfterRateOpportunity.h"

#include "framework/support/ads/AdsManager.h"
#include "framework/support/rate/SnakeRateManager.h"

namespace UniRate::Ads {

void InterstitialPlacementAfterRateOpportunity::Awake() {
    listening = SnakeRateManager::afterRateOpportunity.Subscribe([] {
        // Looked up at each event, so the ads manager may be created later.
        if (UniAds::AdsManager* ads = UniAds::AdsManager::Instance())
            ads->NotifyInterstitialPlacementOpportunity();
    });
}

} // namespace UniRate::Ads
