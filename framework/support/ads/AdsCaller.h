#pragma once
// The adapter of one ad network. None ships with the system; an adapter
// overrides the operations and reports the end of a rewarded ad through
// NotifyRewardAdEnd.
#include "engine/core/Behaviour.h"

#include <functional>

namespace UniAds {

class AdsCaller : public engine::Behaviour {
public:
    std::function<void(bool)> onRewardedAdEnd;

    virtual bool BannerAvailable() const { return true; }
    virtual bool InterstitialAvailable() const { return true; }
    virtual bool RewardedAdAvailable() const { return true; }
    virtual void ShowInterstitial() {}
    virtual void ShowBanner(bool visible) {}
    virtual void DestroyBanner() {}
    virtual void ShowRewardedAd() {}
    virtual void NotifyRewardAdEnd(bool success) {
        if (onRewardedAdEnd)
            onRewardedAdEnd(success);
    }
    virtual void Initialize() {}
    virtual void Terminate() {}

    void ShowRewardedAd(std::function<void(bool)> callback) {
        onRewardedAdEnd = std::move(callback);
        ShowRewardedAd();
    }
};

} // namespace UniAds
