#pragma once
// A banner docked on the screen. It shows itself once loaded unless hidden;
// Hide and Show switch it, Destroy removes it for good (a destroyed banner
// ignores every call and raises nothing more).
#include "engine/core/Event.h"
#include "engine/services/AdFailedToLoadEventArgs.h"
#include "engine/services/AdObject.h"
#include "engine/services/AdPosition.h"
#include "engine/services/AdSize.h"

namespace engine {

class BannerView : public AdObject {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    ~BannerView() override;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    AdSize size() const { return bannerSize; }
    AdPosition position() const { return dock; }
    // Loaded, not hidden and not destroyed: on screen.
    bool IsDisplayed() const { return IsLoaded() && !hidden; }

    Event<> OnAdLoaded;
    Event<const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
    // Opening and closing of the landing page after a tap, and leaving the
    // app for it; the stand-in's banner is not tappable, so these stay quiet.
    Event<> OnAdOpening;
    Event<> OnAdClosed;
    Event<> OnAdLeavingApplication;

private:
    void LoadAnswered(bool filled, const std::string& message) override;
    void RecordShowIfDisplayed(bool wasDisplayed);

    AdSize bannerSize;
    AdPosition dock;
    bool hidden = false;
};

} // namespace engine
