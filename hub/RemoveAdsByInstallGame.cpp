/*
 * Runs a popup that offers the list's first app in return for no full-screen ads. Update calls
 * Refresh periodically until the icon can be shown and after; EnterLink opens the app's link, and
 * CheckAppInstall looks for its package and sets a flag on the ad policy. These methods go through
 * LoadedList, so they work on record 0 or stop when there is none.
 */
#include "hub/RemoveAdsByInstallGame.h"

#include "hub/AdsAll.h"
#include "hub/HubServices.h"
#include "hub/HubUi.h"
#include "hub/MyAds.h"
#include "hub/MyTipView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace hub {

namespace {
// The promotion list, when it holds a record.
MyAds* LoadedList() {
    MyAds* ads = MyAds::GetInstance();
    // A non-null result means that MyAdsClass[0] exists, which the callers rely on when they index
    // it.
    return ads && ads->_numberAds > 0 && !ads->MyAdsClass.empty() ? ads : nullptr;
}
} // namespace

engine::Ref<RemoveAdsByInstallGame> RemoveAdsByInstallGame::_current;

void RemoveAdsByInstallGame::Awake() {
    engine::ClaimInstance(_current, this, engine::InstancePolicy::NewestWins);
}

void RemoveAdsByInstallGame::Start() {
    _timeCurent = 0.0f;
    Refresh();
    gameObject()->SetActive(false);
}

void RemoveAdsByInstallGame::Update() {
    _timeCurent += engine::Time::deltaTime();
    if (_timeCurent >= _MAX_TIME) {
        // The overshoot is dropped, not carried over: 2.9 s plus a 0.2 s frame refreshes and
        // restarts at 0.
        _timeCurent = 0.0f;
        Refresh();
    }
}

void RemoveAdsByInstallGame::Show() {
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
    // Refreshes at once, so an icon that has arrived need not wait for the next period.
    Refresh();
}

void RemoveAdsByInstallGame::EnterLink() {
    MyAds* ads = LoadedList();
    if (!IsNetworkReachable() || !ads) {
        MyTipView::ShowTips("Please connect network!");
        return;
    }
    OpenLink(ads->MyAdsClass[0]._link);
}

void RemoveAdsByInstallGame::CheckAppInstall() {
    MyAds* ads = LoadedList();
    if (!ads) {
        MyTipView::ShowTips("Please connect network!");
        return;
    }
    // Record 0 only, whatever the tiles or the full-screen promotion show.
    if (!MyAds::HasLaunchIntent(ads->MyAdsClass[0]._PackName)) {
        MyTipView::ShowTips("You must installed this game!");
        return;
    }
    MyTipView::ShowTips("Full screen Ads Removed!");
    if (AdsAll* policy = AdsAll::Instance.get())
        policy->_removeFullScreenIn1Section = true;
    else
        engine::Log("RemoveAdsByInstallGame : no ad policy to switch off");
    Close();
}

void RemoveAdsByInstallGame::Refresh() {
    MyAds* ads = LoadedList();
    engine::Image* icon = _IconGame.get();
    if (ads)
        ads->NeedIcon(0);
    // The sprite may not be there yet. The image then stays as it is, and a later Refresh tries
    // again.
    if (!ads || !icon || ads->_SpriteAdsGame.empty() || !ads->_SpriteAdsGame[0])
        return;
    icon->SetSprite(ads->_SpriteAdsGame[0]);
    // The image is built with an accent tint; white lets the sprite show in its own colours.
    icon->SetColor(engine::Color::white());
}

void RemoveAdsByInstallGame::Close() {
    gameObject()->SetActive(false);
}

} // namespace hub

namespace hub {

void AddInstallRewardButton(engine::Transform* parent, const engine::Rect& rect) {
    ui::MakeButton(parent, "InstallReward", rect, "No ads: install a game", ui::Accent(), [] {
        // The popup is looked up at each click, so the button can be built before the popup
        // exists.
        if (RemoveAdsByInstallGame* popup = RemoveAdsByInstallGame::_current.get())
            popup->Show();
        else
            engine::Log("RemoveAdsByInstallGame : no install-reward popup to show");
    });
}

} // namespace hub
