/*
 * Forwards loading, showing and destroying to the AdObject base and turns the answers the base
 * calls back with into events. Events are raised inside lambdas given to Deliver; the failure
 * lambda copies its message, because the reference parameter may be gone when it runs.
 */
#include "engine/services/InterstitialAd.h"

namespace engine {

InterstitialAd::InterstitialAd(std::string unitId) : AdObject(AdFormat::Interstitial, std::move(unitId)) {}

InterstitialAd::~InterstitialAd() = default;

void InterstitialAd::LoadAd(const AdRequest& request) {
    BeginLoad(request);
}

void InterstitialAd::Show() {
    BeginShow();
}

void InterstitialAd::Destroy() {
    MarkDestroyed();
}

void InterstitialAd::LoadAnswered(bool filled, const std::string& message) {
    if (filled)
        Deliver([this] { OnAdLoaded.Raise(); });
    else
        Deliver([this, message] { OnAdFailedToLoad.Raise({message}); });
}

void InterstitialAd::Opened() {
    Deliver([this] { OnAdOpening.Raise(); });
}

void InterstitialAd::Closed() {
    Deliver([this] { OnAdClosed.Raise(); });
}

} // namespace engine
