/*
 * Forwards each confirmed game over to the ads manager, looked up at that moment, so one created
 * after Awake is still reached and none means no call.
 */
#include "framework/support/simple_game/ads/InterstitialPlacementOnGameOverConfirmed.h"

#include "framework/support/ads/AdsManager.h"
#include "framework/support/simple_game/ContinueManager.h"

namespace GameFramework::SimpleGame::Ads {

void InterstitialPlacementOnGameOverConfirmed::Awake() {
    listening = ContinueManager::onGameOverConfirmed.Subscribe([] {
        if (UniAds::AdsManager* ads = UniAds::AdsManager::Instance())
            ads->NotifyInterstitialPlacementOpportunity();
    });
}

} // namespace GameFramework::SimpleGame::Ads
