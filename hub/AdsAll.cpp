/*
 * Spaces out full-screen ads and throttles the requests that keep ads ready. Update asks AdsAdmob
 * for a new interstitial on a timer. ShowInterstitial counts a break, tests the wall-clock delay
 * and then hands over to the rate popup or to ShowAnyFullScreen, which tries the network before
 * InterMyAds. The video calls meet in RequestVideo and its own timer, while rewards run as
 * routines that resume at the end of the frame. Whether the first interstitial is still due is
 * kept in PlayerPrefs, so it outlives a restart; the counters do not.
 */
#include "hub/AdsAll.h"

#include "hub/AdsAdmob.h"
#include "hub/DataGame.h"
#include "hub/HubServices.h"
#include "hub/InterMyAds.h"
#include "hub/MainAll.h"
#include "hub/MyRate.h"
#include "hub/MyTipView.h"
#include "hub/RewardTargets.h"

#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"

namespace hub {

using engine::PlayerPrefs;

engine::Ref<AdsAll> AdsAll::Instance;
float AdsAll::firstDelayBetweenInterstitial = 60.0f;
float AdsAll::delayBetweenInterstitial = 35.0f;
const std::string AdsAll::__FIRSTTIMETOPLAY = "FIRSTTIMETOPLAYZZZ";
const std::string AdsAll::firstInterstitial_keySave = "AdsManager_FirstInterstitial8";

void AdsAll::Awake() {
    engine::ClaimInstance(Instance, this, engine::InstancePolicy::NewestWins);
    // The policy silences the log for the whole app (--log keeps it on).
    engine::LogSettings::SetEnabled(false);
    InitialiseMediationAdapter();
    // Starts above the 7 s of _MaxTimeRequestVideo, so the first RequestVideo goes through at
    // once.
    _timeRequestVideo = 100.0f;
}

void AdsAll::Start() {
    _removeFullScreenIn1Section = false;
}

void AdsAll::Update() {
    const float dt = engine::Time::deltaTime();
    _timeRequestVideo += dt;
    // The flag stops only the interstitial timer; the video timer above keeps running.
    if (_removeFullScreenIn1Section)
        return;
    _timeRequestIntern += dt;
    if (_timeRequestIntern >= _maxTimeRequestIntern) {
        // Reset before the wrapper is looked up, so a missing wrapper is logged every 30 s and not
        // every frame.
        _timeRequestIntern = 0.0f;
        AdsAdmob* wrapper = AdsAdmob::Instance.get();
        if (!wrapper)
            engine::Log("AdsAll : no advertising wrapper");
        else if (!wrapper->CheckInsterstitialAvailable())
            wrapper->RequestInterstitial();
    }
}

bool AdsAll::FirstimeToPlayGame() const {
    // A key never saved reads as 1, so a fresh install counts as the first play.
    return PlayerPrefs::GetInt(__FIRSTTIMETOPLAY, 1) == 1;
}
void AdsAll::SetFirstimeToPlayGame(bool value) {
    PlayerPrefs::SetInt(__FIRSTTIMETOPLAY, value ? 1 : 0);
}
bool AdsAll::FirstInterstitial() const {
    return PlayerPrefs::GetInt(firstInterstitial_keySave, 1) == 1;
}
void AdsAll::SetFirstInterstitial(bool value) {
    PlayerPrefs::SetInt(firstInterstitial_keySave, value ? 1 : 0);
}

float AdsAll::DelayBetweenInterstitial() const {
    // The longer first delay holds until ShowInterstitial stores the flag as false; later launches
    // then start with the shorter one.
    return FirstInterstitial() ? firstDelayBetweenInterstitial : delayBetweenInterstitial;
}

// Pacing runs on the UTC wall clock, so time in the background counts and a
// change of the local clock or of daylight saving moves nothing.
void AdsAll::SaveLastInterstitialTime() {
    lastInterstitialTime = engine::Time::WallClock();
}

float AdsAll::GetElapsedTimeSinceLastInterstitial() {
    double elapsed = engine::Time::WallClock() - lastInterstitialTime;
    // Example: last shown at 1000, clock set back to 900. The difference of -100 would block ads
    // until the clock caught up, so 900 becomes the new start and 0 is returned.
    if (elapsed < 0.0) { // the clock went back: start a fresh interval
        SaveLastInterstitialTime();
        elapsed = 0.0;
    }
    // Subtract in double and narrow only the result: near 1.7 billion seconds a float moves in
    // steps of 128.
    return static_cast<float>(elapsed);
}

void AdsAll::ShowInterstitial() {
    // The first call only starts the interval. With a delay of 60 s, a call 59 s later is still
    // refused and one at 61 s passes.
    if (_isFirestTimeCheck) {
        SaveLastInterstitialTime();
        _isFirestTimeCheck = false;
    }
    ++interstitialOpportunityCount;
    if (GetElapsedTimeSinceLastInterstitial() < DelayBetweenInterstitial())
        return;
    if (interstitialOpportunityCount < interstitialFrequency)
        return;

    // The interval is used up here, before anything is shown, so a rate popup or a break with no
    // ad available also starts a new wait.
    SetFirstInterstitial(false);
    SaveLastInterstitialTime();
    interstitialOpportunityCount = 0;

    // passed is the number of earlier passes, so the rate popup takes the 5th and 12th passing
    // calls in place of an ad. It comes before the _removeFullScreenIn1Section test and so appears
    // even with that flag set.
    const int passed = _countToShowMyAds++;
    if (passed == 4 || passed == 11) {
        if (MyRate* rate = MyRate::instance.get())
            rate->Show();
        else
            engine::Log("AdsAll : no rate popup to show");
        return;
    }
    if (_removeFullScreenIn1Section)
        return;
    if (ShowAnyFullScreen())
        return;
    LogAnalytics("Internstital", "ShowInterstitial", IsNetworkReachable() ? "NoAds_HasWify" : "NoAds_NoWify");
}

bool AdsAll::ShowAnyFullScreen() {
    AdsAdmob* wrapper = AdsAdmob::Instance.get();
    if (wrapper && wrapper->CheckInsterstitialAvailable()) {
        LogAnalytics("Internstital", "ShowInterstitial", "AdsAdmob");
        wrapper->ShowInterstitial();
        return true;
    }
    InterMyAds* own = InterMyAds::GetInstance();
    // Logged only when the window really showed (its icon may be missing).
    if (own && own->CheckInsterstitialAvailable() && own->ShowInterstitial()) {
        LogAnalytics("Internstital", "ShowInterstitial", "InterMyAds");
        return true;
    }
    return false;
}

// Skips the delay, the counters and _removeFullScreenIn1Section, and does not stamp the time, so
// the paced schedule is unaffected.
void AdsAll::ShowInterstitialNOWXXXXXXXXXXXXXXXXXXXXXXXXXX() {
    ShowAnyFullScreen();
}

void AdsAll::RequestVideo() {
    if (_timeRequestVideo < _MaxTimeRequestVideo)
        return;
    _timeRequestVideo = 0.0f;
    if (AdsAdmob* wrapper = AdsAdmob::Instance.get())
        wrapper->RequestVideo();
    else
        engine::Log("AdsAll : no advertising wrapper");
}

// Not a plain query: a miss also asks for a video. Frequent polling is harmless to the network
// because RequestVideo lets one request through per 7 s.
bool AdsAll::CheckVideoAvailable() {
    AdsAdmob* wrapper = AdsAdmob::Instance.get();
    if (wrapper && wrapper->CheckVideoAvailable())
        return true;
    RequestVideo();
    return false;
}

void AdsAll::ShowVideo() {
    if (!CheckVideoAvailable()) {
        MyTipView::ShowTips("No Video available! Check Wifi");
        return;
    }
    if (AdsAdmob* wrapper = AdsAdmob::Instance.get(); wrapper && wrapper->CheckVideoAvailable())
        wrapper->ShowVideo();
}

void AdsAll::GoToStore() {
    OpenLink(HubConfig::StoreLink());
}

void AdsAll::ReWardVideo() {
    StartRoutine(ReWardVideoDelay());
}
void AdsAll::ReWardVideoFail() {
    StartRoutine(ReWardVideoFailDelay());
}

engine::Routine AdsAll::ReWardVideoDelay() {
    co_await engine::WaitForEndOfFrame{};
    // Only these games take a reward; the target is read now, so a game that
    // is not loaded gets nothing.
    const int index = MainAll::_indexGame;
    // For any other index the reward is dropped without a log line.
    if (index == MainAll::_PlayCreluneBall || index == MainAll::_PlaySnake || index == MainAll::_PlayBootle ||
        index == MainAll::_PlayCarPickUp)
        RewardTargets::Grant(index);
}

engine::Routine AdsAll::ReWardVideoFailDelay() {
    co_await engine::WaitForEndOfFrame{};
}

} // namespace hub
