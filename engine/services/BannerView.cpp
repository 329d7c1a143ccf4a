/*
 * Connects a banner's loading and visibility to the AdNetwork, which is told of the view at
 * construction if an engine is running. A filled load that finds the banner not hidden is recorded
 * as a show, and so is a Show call that turns IsDisplayed from false to true.
 */
#include "engine/services/BannerView.h"

#include "engine/core/Engine.h"
#include "engine/services/AdNetwork.h"

namespace engine {

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : AdObject(AdFormat::Banner, std::move(unitId)), bannerSize(size), dock(position) {
    if (Engine::Exists())
        AdNetwork::Current().TrackBanner(*this);
}

BannerView::~BannerView() = default;

void BannerView::LoadAd(const AdRequest& request) {
    BeginLoad(request);
}

void BannerView::Show() {
    if (IsDestroyed())
        return;
    // Read before the flag changes, so that Show on a banner already displayed records nothing.
    bool wasDisplayed = IsDisplayed();
    hidden = false;
    if (!wasDisplayed && IsDisplayed())
        if (AdNetwork* network = AdNetwork::Find())
            network->Record(*this, "show");
}

void BannerView::Hide() {
    hidden = true;
}

void BannerView::Destroy() {
    MarkDestroyed();
}

void BannerView::LoadAnswered(bool filled, const std::string& message) {
    if (!filled) {
        // The message is captured by copy because the notification runs later, when the caller's
        // string may be gone.
        Deliver([this, message] { OnAdFailedToLoad.Raise({message}); });
        return;
    }
    // Each new ad that reaches the screen is one show.
    if (!hidden)
        if (AdNetwork* network = AdNetwork::Find())
            network->Record(*this, "show");
    // Raised for a hidden banner too; hiding holds back the show record, not the news of the load.
    Deliver([this] { OnAdLoaded.Raise(); });
}

} // namespace engine
