#pragma once
// One interstitial opportunity at each game over, when an AdsManager exists.
#include "framework/support/game/GameBehaviour.h"

namespace GameFramework::Ads {

class InterstitialPlacementAtGameOver : public GameBehaviour {
protected:
    void OnGameOver() override;
};

} // namespace GameFramework::Ads
