#pragma once
// The only code that talks to the advertising network: one banner, one
// interstitial and the shared rewarded video, requested with the configured
// units; the network's notifications become the system's reactions.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class BannerView;
class InterstitialAd;
class RewardBasedVideoAd;
class AdRequest;
struct AdFailedToLoadEventArgs;
struct Reward;
} // namespace engine

namespace hub {

class AdsAdmob : public engine::Behaviour {
public:
    static engine::Ref<AdsAdmob> Instance;

    AdsAdmob();
    ~AdsAdmob() override;

    std::unique_ptr<engine::BannerView> bannerView;
    // The newest request. A request replaces it; a replaced object that is
    // on screen is kept, still subscribed, until the next request after its
    // close (the player closes it, not the request tick); any other replaced
    // object is unsubscribed and destroyed.
    std::unique_ptr<engine::InterstitialAd> interstitial;
    engine::RewardBasedVideoAd* rewardBasedVideo = nullptr;
    bool rewardBasedEventHandlersSet = false;
    bool _isReceiveReward = false;

    void Awake() override;
    void Start() override;

    void ShowInterstitial();
    void RequestInterstitial();
    void RequestVideo();
    void ShowVideo();
    bool CheckInsterstitialAvailable() const;
    bool CheckVideoAvailable() const;
    void HideBaner();
    void DestroyBanner();
    void DestroyInterstitial();

    // The targeted request of the interstitial units, from the configuration.
    static engine::AdRequest TargetedRequest();

    // Notification handlers.
    void HandleAdLoaded();
    void HandleAdOpened();
    void HandleAdFailedToLoad(const engine::AdFailedToLoadEventArgs& args);
    void HandleAdClosed();
    void HandleAdClosing();
    void HandleAdLeftApplication();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const engine::AdFailedToLoadEventArgs& args);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialClosing();
    void HandleInterstitialLeftApplication();
    void HandleRewardBasedVideoRewarded(const engine::Reward& reward);
    void HandleRewardBasedVideoClosed();

private:
    void RequestBanner();
    void RequestInterstitialUnit(const std::string& unitId);
    void ReleaseInterstitial();
    void ReleaseReplacedInterstitial();
    engine::Routine ShowBannerAtEndOfFrame();
    engine::Routine DestroyInterstitial2();

    std::vector<engine::Subscription> bannerSubscriptions;
    std::vector<engine::Subscription> interstitialSubscriptions;
    std::unique_ptr<engine::InterstitialAd> replacedInterstitial;
    std::vector<engine::Subscription> replacedSubscriptions;
    std::vector<engine::Subscription> videoSubscriptions;
};

} // namespace hub
