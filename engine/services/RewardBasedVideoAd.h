#pragma once
// The network's one rewarded video, shared by the whole program:
// `RewardBasedVideoAd::Instance()`. Load it with a request and a unit, Show
// it when loaded; it reports OnAdRewarded when watched to the end and
// OnAdClosed when closed (closing early earns nothing). The reward may come
// before or after the close (see RewardOrder); handlers must accept both.
#include "engine/core/Event.h"
#include "engine/services/AdFailedToLoadEventArgs.h"
#include "engine/services/AdObject.h"

namespace engine {

class RewardBasedVideoAd : public AdObject {
public:
    // The shared object of the running engine's network.
    static RewardBasedVideoAd& Instance();

    void LoadAd(const AdRequest& request, const std::string& unitId);
    void Show();

    Event<> OnAdLoaded;
    Event<const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdStarted;
    Event<const Reward&> OnAdRewarded;
    Event<> OnAdCompleted;
    Event<> OnAdClosed;
    // A tap on the video that leaves the app; the stand-in never raises it.
    Event<> OnAdLeavingApplication;

    ~RewardBasedVideoAd() override;

private:
    friend class AdNetwork;
    RewardBasedVideoAd();
    void LoadAnswered(bool filled, const std::string& message) override;
    void Opened() override;
    void Completed() override;
    void Rewarded(const Reward& reward) override;
    void Closed() override;
};

} // namespace engine
