/*
 * Fills the loading bar from elapsed time and hands over to the hub scene when the time is up.
 * Start hides the non-banner promotion tiles and shows the privacy popup only on a first launch;
 * Update drives the rest. Both read the first-launch flag from AdsAll, and the flag is cleared
 * last, so every earlier step of the same launch sees its old value.
 */
#include "hub/Looogo.h"

#include "hub/AdsAll.h"
#include "hub/MyAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Scrollbar.h"

namespace hub {

void Looogo::Start() {
    if (MyAds* ads = MyAds::GetInstance())
        ads->HideAll();
    else
        engine::Log("Looogo : no promotion object");
    AdsAll* policy = AdsAll::Instance.get();
    // Without an ad policy the launch counts as the first, so the privacy popup is shown.
    const bool firstLaunch = policy ? policy->FirstimeToPlayGame() : true;
    if (engine::GameObject* popup = engine::GameObject::Find("PopupPrivacyPolicy"))
        popup->SetActive(firstLaunch);
}

void Looogo::Update() {
    _currentLoading += engine::Time::deltaTime();
    if (engine::Scrollbar* bar = _scroll.get())
        bar->SetSize(_currentLoading / _maxTimeLoading);
    if (_currentLoading < _maxTimeLoading)
        return;

    AdsAll* policy = AdsAll::Instance.get();
    if (!policy)
        engine::Log("Looogo : no ad policy");
    if (policy && !policy->FirstimeToPlayGame())
        policy->ShowInterstitialNOWXXXXXXXXXXXXXXXXXXXXXXXXXX();
    // Restarting from zero keeps a further Update of this object from running the hand-over again.
    _currentLoading = 0.0f;
    engine::SceneManager::LoadScene("MainMenuGame");
    if (policy)
        policy->RequestVideo();
    if (MyAds* ads = MyAds::instance.get())
        ads->ShowDelay(MyAds::_SHOW_MIDLE_MAIN);
    else
        engine::Log("Looogo : no promotion object");
    if (policy)
        policy->SetFirstimeToPlayGame(false);
}

} // namespace hub
