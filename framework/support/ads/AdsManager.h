#pragma once
// Paces the game's interstitial opportunities (natural breaks) and forwards
// those that pass to the hub's ad policy, which paces them again. The first
// forward on a device waits firstDelayBetweenInterstitial after the manager's
// creation; later ones delayBetweenInterstitial after the previous forward.
// Its mere presence also tells the continue that a rewarded video is needed.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace UniAds {

class AdsManager : public engine::Behaviour {
public:
    bool debug_testInterstitial = false;
    int interstitialFrequency = 1;
    float firstDelayBetweenInterstitial = 60.0f;
    float delayBetweenInterstitial = 30.0f;

    static const std::string firstInterstitial_keySave; // "AdsManager_FirstInterstitial"
    static engine::Event<bool> onRewardedAdEnd;
    static engine::Event<bool> onShowBanner;

    static AdsManager* Instance() { return instance.get(); }

    void NotifyInterstitialPlacementOpportunity();
    bool RewardedAdAvailable() const;
    void ShowRewardedAd(std::function<void(bool)> onRewardedAdEnd);
    int InterstitialOpportunityCount() const { return interstitialOpportunityCount; }

    void Awake() override;
    void OnDestroy() override;

protected:
    bool ShowInterstitial();
    void OnRewardedAdEnd(bool success);

private:
    void ShowBanner(bool visible);
    void ClearInterstitialCounter() { interstitialOpportunityCount = 0; }

    static engine::Ref<AdsManager> instance;
    int interstitialOpportunityCount = 0;
    bool rewardedVideoInProgress = false;
    double lastInterstitialTime = 0.0; // wall clock, seconds
    std::function<void(bool)> _onRewardedAdEnd;
};

} // namespace UniAds
