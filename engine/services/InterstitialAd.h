#pragma once
// A full-window ad for one unit. Load it with a request, wait for
// OnAdLoaded (or test IsLoaded), then Show it once: showing uses it up, a
// new ad needs a new load. Destroy ends it (a destroyed ad ignores every
// call and raises nothing more).
#include "engine/core/Event.h"
#include "engine/services/AdFailedToLoadEventArgs.h"
#include "engine/services/AdObject.h"

namespace engine {

class InterstitialAd : public AdObject {
public:
    explicit InterstitialAd(std::string unitId);
    ~InterstitialAd() override;

    void LoadAd(const AdRequest& request);
    void Show();
    void Destroy();

    Event<> OnAdLoaded;
    Event<const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdClosed;
    // A tap on the ad that leaves the app; the stand-in never raises it.
    Event<> OnAdLeavingApplication;

private:
    void LoadAnswered(bool filled, const std::string& message) override;
    void Opened() override;
    void Closed() override;
};

} // namespace engine
