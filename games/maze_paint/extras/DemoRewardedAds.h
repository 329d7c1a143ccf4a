#pragma once
// The handlers of a rewarded-ad demonstration: only the two reward answers
// do anything (a log line each).
#include "engine/core/Behaviour.h"

namespace maze_paint {

class DemoRewardedAds : public engine::Behaviour {
public:
    DemoRewardedAds() { SetReceivesFrameCallbacks(false); }

    void ShowRewardedAd() {}
    void OnRewardedAdLoaded() {}
    void OnRewardedAdFailedToLoad() {}
    void OnRewardedAdClosed() {}
    void adShouldReward();
    void adShouldNotReward();
};

} // namespace maze_paint
