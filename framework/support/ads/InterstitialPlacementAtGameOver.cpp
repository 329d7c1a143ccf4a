/*
 * Hands each game-over callback to the ads manager, looked up afresh every time and skipped when
 * there is none.
 */
#include "framework/support/ads/InterstitialPlacementAtGameOver.h"

#include "framework/support/ads/AdsManager.h"

namespace GameFramework::Ads {

void InterstitialPlacementAtGameOver::OnGameOver() {
    if (UniAds::AdsManager* ads = UniAds::AdsManager::Instance())
        ads->NotifyInterstitialPlacementOpportunity();
}

} // namespace GameFramework::Ads
