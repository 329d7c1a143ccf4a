/*
 * Times the return screen, then lets a touch go on to the hub. Update fills the bar and unlocks
 * the touch; Close tries the own promotion, loads the menu and asks MyAds for the middle tile.
 */
#include "hub/LoadingBackMM.h"

#include "hub/DataGame.h"
#include "hub/HubServices.h"
#include "hub/HubUi.h"
#include "hub/InterMyAds.h"
#include "hub/MyAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

namespace hub {

void LoadingBackMM::Start() {
    _currentTime = 0.0f;
    _isOK = false;
    ui::SetText(_loading.get(), "LOADING...");
}

void LoadingBackMM::Update() {
    // Counting stops at 8 seconds (3 + 5), well after the touch is unlocked.
    if (_currentTime >= _MAXTIME_LOADING + 5.0f)
        return;
    _currentTime += engine::Time::deltaTime();
    // The value is a fraction of the wait: 1.5 of 3 seconds gives 0.5.
    if (engine::Slider* slider = _slide.get())
        slider->SetValue(_currentTime / _MAXTIME_LOADING);
    if (!_isOK && _currentTime > _MAXTIME_LOADING) {
        ui::SetText(_loading.get(), "TOUCH TO CONTINUE!");
        _isOK = true;
        if (engine::Slider* slider = _slide.get())
            slider->gameObject()->SetActive(false);
    }
}

void LoadingBackMM::Close() {
    // Touches during the wait are ignored; the full-screen button is there from the start.
    if (_currentTime < _MAXTIME_LOADING)
        return;
    InterMyAds* own = InterMyAds::GetInstance();
    if (!own)
        engine::Log("LoadingBackMM : no own promotion window");
    // Logged only when the window really showed.
    if (own && own->CheckInsterstitialAvailable() && own->ShowInterstitial())
        LogAnalytics("Internstital", "ShowInterstitial", "InterMyAds");
    // Reached whether or not a promotion showed, so the player always gets on to the hub.
    engine::SceneManager::LoadScene("MainMenuGame");
    if (MyAds* ads = MyAds::instance.get())
        ads->Show(MyAds::_SHOW_MIDLE_MAIN);
    else
        engine::Log("LoadingBackMM : no promotion object");
}

void LoadingBackMM::Rate() {
    OpenLink(HubConfig::StoreLink());
}

} // namespace hub
