/*
 * Drives the shared rewarded video: loading and showing go to the AdObject base, whose callbacks
 * are turned into events through Deliver. The reward and the failure message are captured by copy,
 * so the lambdas do not depend on the caller's references.
 */
#include "engine/services/RewardBasedVideoAd.h"

#include "engine/services/AdNetwork.h"

namespace engine {

RewardBasedVideoAd::RewardBasedVideoAd() : AdObject(AdFormat::Rewarded, {}) {}

RewardBasedVideoAd::~RewardBasedVideoAd() = default;

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
    return AdNetwork::Current().SharedRewardedVideo();
}

void RewardBasedVideoAd::LoadAd(const AdRequest& request, const std::string& unitId) {
    // The object is built without a unit, so the unit has to be set before the load begins.
    SetUnit(unitId);
    BeginLoad(request);
}

void RewardBasedVideoAd::Show() {
    BeginShow();
}

void RewardBasedVideoAd::LoadAnswered(bool filled, const std::string& message) {
    if (filled)
        Deliver([this] { OnAdLoaded.Raise(); });
    else
        Deliver([this, message] { OnAdFailedToLoad.Raise({message}); });
}

void RewardBasedVideoAd::Opened() {
    Deliver([this] { OnAdOpening.Raise(); });
    Deliver([this] { OnAdStarted.Raise(); });
}

void RewardBasedVideoAd::Completed() {
    Deliver([this] { OnAdCompleted.Raise(); });
}

void RewardBasedVideoAd::Rewarded(const Reward& reward) {
    Deliver([this, reward] { OnAdRewarded.Raise(reward); });
}

void RewardBasedVideoAd::Closed() {
    Deliver([this] { OnAdClosed.Raise(); });
}

} // namespace engine
