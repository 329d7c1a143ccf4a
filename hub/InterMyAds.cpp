/*
 * Runs the own promotion window from showing to closing. ShowInterstitial takes a record from
 * MyAds, starts the countdown and holds the game's input; Update counts down and then allows
 * closing. Click and close only deactivate the object, and OnDisable gives the input back.
 */
#include "hub/InterMyAds.h"

#include "hub/HubServices.h"
#include "hub/MyAds.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace hub {

engine::Ref<InterMyAds> InterMyAds::_current;

InterMyAds* InterMyAds::GetInstance() {
    return engine::FindInstanceIfEmpty(_current);
}

void InterMyAds::Awake() {
    engine::ClaimInstance(_current, this, engine::InstancePolicy::NewestWins);
}

void InterMyAds::Start() {
    _indexAds = -1;
    _timeClose = -1.0f;
    _isOkToClose = false;
    // The window starts hidden; ShowInterstitial activates it.
    gameObject()->SetActive(false);
}

void InterMyAds::OnDisable() {
    HoldInput(false);
}

// Repeating the release is harmless, since HoldInput ignores a state already set.
void InterMyAds::OnDestroy() {
    HoldInput(false);
}

// The window covers the app as an ad does: the game under it gets no input
// and the app is paused while it shows.
void InterMyAds::HoldInput(bool hold) {
    // Opens and closes of the overlay stay paired one to one. The Exists test avoids using the
    // input system once the engine is gone.
    if (hold == holdingInput || !engine::Engine::Exists())
        return;
    holdingInput = hold;
    engine::InputSystem& input = engine::InputSystem::Get();
    if (hold)
        input.OpenFullScreenOverlay();
    else
        input.CloseFullScreenOverlay();
}

void InterMyAds::Update() {
    if (_timeClose > 0.0f) {
        // Scaled time: at time scale 0 the window cannot be closed yet.
        _timeClose -= engine::Time::deltaTime();
        // The cast drops the fraction: 2.98 shows "2". A last step to -0.01 still shows "0", and
        // the next frame shows "X".
        if (engine::Text* label = _BtClose.get())
            label->SetText(std::to_string(static_cast<int>(_timeClose)));
    } else if (!_isOkToClose) {
        if (engine::Text* label = _BtClose.get())
            label->SetText("X");
        _isOkToClose = true;
    }
}

bool InterMyAds::CheckInsterstitialAvailable() {
    MyAds* ads = MyAds::instance.get();
    return ads && ads->_numberAds > 0;
}

bool InterMyAds::ShowInterstitial() {
    MyAds* ads = MyAds::instance.get();
    if (!ads || ads->_numberAds <= 0)
        return false;
    // The search starts after the last choice, so the first call, from -1, starts at 0. The index
    // moves on even when the icon is absent and nothing is shown.
    _indexAds = ads->IndexShowAdsAfterCheckInstall(_indexAds + 1);
    ads->NeedIcon(_indexAds);
    if (_indexAds >= static_cast<int>(ads->_SpriteAdsGame.size()) || !ads->_SpriteAdsGame[_indexAds])
        return false;

    _isOkToClose = false;
    _timeClose = 3.0f;
    // Kept apart from _indexAds, so a later attempt that shows nothing does not change which link
    // a tap opens.
    _currentAdsShow = _indexAds;
    gameObject()->SetActive(true);
    HoldInput(true);
    transform()->SetAsLastSibling();
    if (engine::Image* icon = _iConGame.get()) {
        icon->SetSprite(ads->_SpriteAdsGame[_indexAds]);
        icon->SetColor(engine::Color::white());
    }
    if (engine::Text* label = _des.get())
        label->SetText("");
    if (engine::Text* label = _BtClose.get())
        label->SetText("3");
    if (engine::Text* label = _name.get())
        label->SetText(ads->MyAdsClass[_indexAds]._Name);
    return true;
}

// Needs no finished countdown, and hides the window even if the link was refused.
void InterMyAds::ClickAds() {
    MyAds* ads = MyAds::instance.get();
    if (ads && _currentAdsShow >= 0 && _currentAdsShow < static_cast<int>(ads->MyAdsClass.size()))
        OpenLink(ads->MyAdsClass[_currentAdsShow]._link);
    gameObject()->SetActive(false);
}

void InterMyAds::CloseAds() {
    if (_isOkToClose)
        gameObject()->SetActive(false);
}

} // namespace hub
