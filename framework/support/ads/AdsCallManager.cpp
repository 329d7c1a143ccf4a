/*
 * Forwards ad requests to the one selected adapter and brings the end of a rewarded ad back to the
 * requester. A single shared instance is claimed in Awake and released in OnDestroy.
 */
#include "framework/support/ads/AdsCallManager.h"

#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"

namespace UniAds {

engine::Ref<AdsCallManager> AdsCallManager::instance;

void AdsCallManager::Awake() {
    engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStays);
}

void AdsCallManager::OnDestroy() {
    // Only the holder clears the shared reference; a second manager that lost the claim must not
    // take the first one away.
    if (instance.get() == this)
        instance.reset();
}

// The old adapter is terminated before the new one is initialized, and caller already points to
// the new one by then. Null just clears the selection.
void AdsCallManager::Select(AdsCaller* next) {
    if (AdsCaller* current = caller.get())
        current->Terminate();
    caller = next;
    if (next)
        next->Initialize();
}

bool AdsCallManager::BannerAvailable() const {
    return caller && caller->BannerAvailable();
}

bool AdsCallManager::InterstitialAvailable() const {
    return caller && caller->InterstitialAvailable();
}

bool AdsCallManager::RewardedAdAvailable() const {
    return caller && caller->RewardedAdAvailable();
}

void AdsCallManager::ShowRewardedAd(std::function<void(bool)> callback) {
    engine::Log("AdsCallManager : ShowRewardedAd");
    // Stored before the adapter is called, since an adapter may report the end from within
    // ShowRewardedAd.
    onRewardAdEnd = std::move(callback);
    AdsCaller* adapter = caller.get();
    if (!adapter) {
        OnRewardedAdEnd(false);
        return;
    }
    // The ad can end long after this call returns, so the callback tests a Ref instead of relying
    // on a bare this.
    engine::Ref<AdsCallManager> self = this;
    adapter->ShowRewardedAd([self](bool success) {
        if (self)
            self->OnRewardedAdEnd(success);
    });
}

void AdsCallManager::ShowInterstitial() {
    engine::Log("AdsCallManager : ShowInterstitial");
    if (caller)
        caller->ShowInterstitial();
}

void AdsCallManager::ShowBanner(bool visible) {
    engine::Log(engine::Str("AdsCallManager : ShowBanner : ", visible ? "True" : "False"));
    if (caller)
        caller->ShowBanner(visible);
}

void AdsCallManager::DestroyBanner() {
    engine::Log("AdsCallManager : DestroyBanner");
    if (caller)
        caller->DestroyBanner();
}

void AdsCallManager::OnRewardedAdEnd(bool success) {
    engine::Log(engine::Str("AdsCallManager : OnRewardedAdEnd : ", success ? "True" : "False"));
    if (onRewardAdEnd)
        onRewardAdEnd(success);
}

} // namespace UniAds
