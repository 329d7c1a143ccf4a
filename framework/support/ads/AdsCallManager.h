#pragma once
// Holds the selected ad-network adapter and passes calls on to it. Without an
// adapter the calls only log, availability reads false and a rewarded ad ends
// at once without a reward.
#include "framework/support/ads/AdsCaller.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>

namespace UniAds {

class AdsCallManager : public engine::Behaviour {
public:
    static AdsCallManager* Instance() { return instance.get(); }

    void Select(AdsCaller* caller);
    AdsCaller* Caller() const { return caller.get(); }

    bool BannerAvailable() const;
    bool InterstitialAvailable() const;
    bool RewardedAdAvailable() const;
    void ShowRewardedAd(std::function<void(bool)> onRewardedAdEnd);
    void ShowInterstitial();
    void ShowBanner(bool visible);
    void DestroyBanner();

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnRewardedAdEnd(bool success);

private:
    static engine::Ref<AdsCallManager> instance;
    engine::Ref<AdsCaller> caller;
    std::function<void(bool)> onRewardAdEnd;
};

} // namespace UniAds
