/*
 * Decides when an interstitial opportunity may be used and tracks rewarded ads from request to
 * result. Opportunities are limited by elapsed time and by count, then handed to the hub::AdsAll
 * policy. Rewarded ads and banners go through AdsCallManager, and a rewarded result returns to
 * OnRewardedAdEnd.
 */
#include "framework/support/ads/AdsManager.h"

#include "framework/support/ads/AdsCallManager.h"

#include "hub/AdsAll.h"

#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"

namespace UniAds {

const std::string AdsManager::firstInterstitial_keySave = "AdsManager_FirstInterstitial";
engine::Event<bool> AdsManager::onRewardedAdEnd;
engine::Event<bool> AdsManager::onShowBanner;
engine::Ref<AdsManager> AdsManager::instance;

void AdsManager::Awake() {
    if (!engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged))
        return;
    // The wait for the first interstitial counts from here.
    lastInterstitialTime = engine::Time::WallClock();
}

void AdsManager::OnDestroy() {
    if (instance.get() == this)
        instance.reset();
}

void AdsManager::NotifyInterstitialPlacementOpportunity() {
    ++interstitialOpportunityCount;
    const auto elapsed = static_cast<float>(engine::Time::WallClock() - lastInterstitialTime);
    // A missing key reads as 1, so the first-time delay applies until an opportunity has been
    // used; the stored 0 outlasts the session.
    const bool first = engine::PlayerPrefs::GetInt(firstInterstitial_keySave, 1) == 1;
    if (!debug_testInterstitial) {
        const float delay = first ? firstDelayBetweenInterstitial : delayBetweenInterstitial;
        // Both limits must be met. With a delay of 60 and a frequency of 3, the third opportunity
        // at 50 is refused, but still counted, and a fourth at 65 passes.
        if (elapsed < delay || interstitialOpportunityCount < interstitialFrequency)
            return;
    }
    // The first-time mark, the time and the count restart even when no policy is there to take the
    // opportunity.
    engine::PlayerPrefs::SetInt(firstInterstitial_keySave, 0);
    lastInterstitialTime = engine::Time::WallClock();
    if (hub::AdsAll* policy = hub::AdsAll::Instance.get())
        policy->ShowInterstitial();
    else
        engine::LogWarning("AdsManager : no ad policy, the interstitial opportunity is dropped");
    interstitialOpportunityCount = 0;
}

bool AdsManager::RewardedAdAvailable() const {
    AdsCallManager* calls = AdsCallManager::Instance();
    return calls && calls->RewardedAdAvailable();
}

void AdsManager::ShowRewardedAd(std::function<void(bool)> callback) {
    _onRewardedAdEnd = std::move(callback);
    // Set before either path below, because OnRewardedAdEnd ignores a result while no ad is in
    // progress.
    rewardedVideoInProgress = true;
    AdsCallManager* calls = AdsCallManager::Instance();
    if (!calls) {
        engine::LogWarning("AdsManager : no ad call manager");
        OnRewardedAdEnd(false);
        return;
    }
    engine::Ref<AdsManager> self = this;
    calls->ShowRewardedAd([self](bool success) {
        if (self)
            self->OnRewardedAdEnd(success);
    });
}

bool AdsManager::ShowInterstitial() {
    engine::Log("AdsManager : ShowInterstitial");
    if (AdsCallManager* calls = AdsCallManager::Instance())
        calls->ShowInterstitial();
    return true;
}

void AdsManager::ShowBanner(bool visible) {
    // Listeners are told even when there is no call manager.
    onShowBanner.Raise(visible);
    if (AdsCallManager* calls = AdsCallManager::Instance())
        calls->ShowBanner(visible);
}

void AdsManager::OnRewardedAdEnd(bool success) {
    // Only the first result after a request counts; a repeated one stops here.
    if (!rewardedVideoInProgress)
        return;
    engine::Log(engine::Str("AdsManager : OnRewardedAdEnd : ", success ? "True" : "False"));
    // A failed ad restarts the opportunity count too, while the time since the last interstitial
    // runs on.
    interstitialOpportunityCount = 0;
    rewardedVideoInProgress = false;
    onRewardedAdEnd.Raise(success);
    if (_onRewardedAdEnd)
        _onRewardedAdEnd(success);
}

} // namespace UniAds
