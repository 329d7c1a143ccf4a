/*
 * Loads and shows AdMob banners, interstitials and rewarded videos, and passes their results on to
 * AdsAll and MyAds. Start requests a banner and a first interstitial; a video must be requested
 * with RequestVideo before ShowVideo can do anything. Ads arrive through callbacks, and the
 * subscription lists hold the tokens that keep those callbacks connected. Tokens are dropped
 * before the ad they listen to is destroyed.
 */
#include "hub/AdsAdmob.h"

#include "hub/AdsAll.h"
#include "hub/DataGame.h"
#include "hub/MyAds.h"

#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "engine/services/AdRequest.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/MobileAds.h"
#include "engine/services/RewardBasedVideoAd.h"

#include <cstdio>

namespace hub {

engine::Ref<AdsAdmob> AdsAdmob::Instance;

AdsAdmob::AdsAdmob() = default;
// The rewarded video object is reached through its own Instance() and is not owned here, so only
// its subscriptions are dropped.
AdsAdmob::~AdsAdmob() {
    // Tokens go before the objects they listen to.
    videoSubscriptions.clear();
    ReleaseInterstitial();
    ReleaseReplacedInterstitial();
    bannerSubscriptions.clear();
    if (bannerView)
        bannerView->Destroy();
}

void AdsAdmob::Awake() {
    engine::ClaimInstance(Instance, this, engine::InstancePolicy::NewestWins);
}

void AdsAdmob::Start() {
    engine::MobileAds::SetiOSAppPauseOnBackground(true);
    engine::MobileAds::Initialize([] {});
    RequestBanner();
    StartRoutine(ShowBannerAtEndOfFrame());
    // The first interstitial has its own unit constant; RequestInterstitial uses another.
    RequestInterstitialUnit(DataGame::AdmobInerstitialAndoridSPLAT);
}

engine::Routine AdsAdmob::ShowBannerAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    // Checked after the wait, since DestroyBanner may have removed the banner in the meantime.
    if (bannerView)
        bannerView->Show();
}

// Builds the request for interstitials from the current hub configuration; banners and videos send
// a plain one. Empty settings are left out, and a gender other than the three known words stays
// unset.
engine::AdRequest AdsAdmob::TargetedRequest() {
    const HubConfig& c = HubConfig::Current();
    engine::AdRequest::Builder builder;
    if (!c.requestTestDevice.empty())
        builder.AddTestDevice(c.requestTestDevice);
    if (!c.requestKeyword.empty())
        builder.AddKeyword(c.requestKeyword);
    if (c.requestGender == "male")
        builder.SetGender(engine::Gender::Male);
    else if (c.requestGender == "female")
        builder.SetGender(engine::Gender::Female);
    else if (c.requestGender == "unknown")
        builder.SetGender(engine::Gender::Unknown);
    int year = 0;
    unsigned month = 0, day = 0;
    // The birthday is set only if all three numbers parse: "1990-5-17" is used, "1990-5" is
    // skipped.
    if (std::sscanf(c.requestBirthday.c_str(), "%d-%u-%u", &year, &month, &day) == 3)
        builder.SetBirthday(std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day});
    builder.TagForChildDirectedTreatment(c.requestChildDirected);
    if (!c.requestExtraKey.empty())
        builder.AddExtra(c.requestExtraKey, c.requestExtraValue);
    return builder.Build();
}

// Replaces the current banner, if there is one. The old subscriptions go first, so destroying the
// old view cannot call the handlers.
void AdsAdmob::RequestBanner() {
    bannerSubscriptions.clear();
    if (bannerView)
        bannerView->Destroy();
    bannerView = std::make_unique<engine::BannerView>(DataGame::AdmobBannerAndorid, engine::AdSize::Banner(),
                                                      engine::AdPosition::Bottom);
    engine::Ref<AdsAdmob> self = this;
    // Wraps a handler without arguments so that it runs only while this component still exists.
    auto call = [self](void (AdsAdmob::*handler)()) {
        return [self, handler] {
            if (self)
                (self.get()->*handler)();
        };
    };
    bannerSubscriptions.push_back(bannerView->OnAdLoaded.Subscribe(call(&AdsAdmob::HandleAdLoaded)));
    bannerSubscriptions.push_back(bannerView->OnAdLoaded.Subscribe(call(&AdsAdmob::HandleAdOpened)));
    bannerSubscriptions.push_back(
        bannerView->OnAdFailedToLoad.Subscribe([self](const engine::AdFailedToLoadEventArgs& args) {
            if (self)
                self->HandleAdFailedToLoad(args);
        }));
    bannerSubscriptions.push_back(bannerView->OnAdClosed.Subscribe(call(&AdsAdmob::HandleAdClosed)));
    bannerSubscriptions.push_back(
        bannerView->OnAdLeavingApplication.Subscribe(call(&AdsAdmob::HandleAdLeftApplication)));
    bannerView->LoadAd(engine::AdRequest::Builder().Build());
}

void AdsAdmob::ReleaseInterstitial() {
    interstitialSubscriptions.clear();
    if (interstitial)
        interstitial->Destroy();
    // Leaves the pointer null, which makes CheckInsterstitialAvailable answer false until the next
    // request.
    interstitial.reset();
}

void AdsAdmob::ReleaseReplacedInterstitial() {
    replacedSubscriptions.clear();
    if (replacedInterstitial)
        replacedInterstitial->Destroy();
    replacedInterstitial.reset();
}

// Starts loading a new interstitial without pulling one off the screen. An ad that is showing is
// parked in replacedInterstitial and released by a later request or by the destructor; one that is
// not showing is destroyed at once.
void AdsAdmob::RequestInterstitialUnit(const std::string& unitId) {
    // The ad parked by an earlier request can go once it has left the screen.
    if (replacedInterstitial && !replacedInterstitial->IsShowing())
        ReleaseReplacedInterstitial();
    if (interstitial && interstitial->IsShowing()) {
        replacedInterstitial = std::move(interstitial);
        // The tokens move along with the ad, so its close event still reaches the handlers.
        replacedSubscriptions = std::move(interstitialSubscriptions);
        // A moved-from vector has unspecified contents; clearing it ensures the list holds only
        // the new ad's tokens.
        interstitialSubscriptions.clear();
    } else {
        ReleaseInterstitial();
    }
    interstitial = std::make_unique<engine::InterstitialAd>(unitId);
    engine::Ref<AdsAdmob> self = this;
    auto call = [self](void (AdsAdmob::*handler)()) {
        return [self, handler] {
            if (self)
                (self.get()->*handler)();
        };
    };
    interstitialSubscriptions.push_back(interstitial->OnAdLoaded.Subscribe(call(&AdsAdmob::HandleInterstitialLoaded)));
    interstitialSubscriptions.push_back(
        interstitial->OnAdFailedToLoad.Subscribe([self](const engine::AdFailedToLoadEventArgs& args) {
            if (self)
                self->HandleInterstitialFailedToLoad(args);
        }));
    interstitialSubscriptions.push_back(interstitial->OnAdOpening.Subscribe(call(&AdsAdmob::HandleInterstitialOpened)));
    interstitialSubscriptions.push_back(interstitial->OnAdClosed.Subscribe(call(&AdsAdmob::HandleInterstitialClosed)));
    interstitialSubscriptions.push_back(
        interstitial->OnAdLeavingApplication.Subscribe(call(&AdsAdmob::HandleInterstitialLeftApplication)));
    interstitial->LoadAd(TargetedRequest());
}

void AdsAdmob::RequestInterstitial() {
    RequestInterstitialUnit(DataGame::AdmobInerstitialAndorid);
}

void AdsAdmob::ShowInterstitial() {
    // Does nothing if the ad has not finished loading; it is not shown later by itself.
    if (interstitial && interstitial->IsLoaded())
        interstitial->Show();
}

void AdsAdmob::RequestVideo() {
    rewardBasedVideo = &engine::RewardBasedVideoAd::Instance();
    rewardBasedVideo->LoadAd(engine::AdRequest::Builder().Build(), DataGame::AdmobReWardD);
    // The same video object serves every request, so the handlers are subscribed once. Subscribing
    // again on each request would grant one reward several times.
    if (rewardBasedEventHandlersSet)
        return;
    engine::Ref<AdsAdmob> self = this;
    videoSubscriptions.push_back(rewardBasedVideo->OnAdRewarded.Subscribe([self](const engine::Reward& reward) {
        if (self)
            self->HandleRewardBasedVideoRewarded(reward);
    }));
    videoSubscriptions.push_back(rewardBasedVideo->OnAdClosed.Subscribe([self] {
        if (self)
            self->HandleRewardBasedVideoClosed();
    }));
    rewardBasedEventHandlersSet = true;
}

void AdsAdmob::ShowVideo() {
    if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded())
        return;
    // Clears the result of the previous video; otherwise an earlier reward would hide that this
    // one was closed early.
    _isReceiveReward = false;
    rewardBasedVideo->Show();
}

bool AdsAdmob::CheckInsterstitialAvailable() const {
    return interstitial && interstitial->IsLoaded();
}
bool AdsAdmob::CheckVideoAvailable() const {
    return rewardBasedVideo && rewardBasedVideo->IsLoaded();
}

void AdsAdmob::HideBaner() {
    // Hiding keeps the loaded view, while DestroyBanner drops it, and a new banner then needs
    // RequestBanner.
    if (bannerView)
        bannerView->Hide();
}

void AdsAdmob::DestroyBanner() {
    bannerSubscriptions.clear();
    if (bannerView)
        bannerView->Destroy();
    bannerView.reset();
}

// Releases the current interstitial at once, and the routine releases again after five seconds.
// ReleaseInterstitial accepts a null ad, so the second pass may find nothing to do.
void AdsAdmob::DestroyInterstitial() {
    ReleaseInterstitial();
    StartRoutine(DestroyInterstitial2());
}

engine::Routine AdsAdmob::DestroyInterstitial2() {
    // The policy object may be absent, in which case its request timer is left alone.
    if (AdsAll* policy = AdsAll::Instance.get())
        policy->_timeRequestIntern = 0.0f;
    co_await engine::WaitForSeconds{5.0f};
    ReleaseInterstitial();
}

void AdsAdmob::HandleAdLoaded() {
    engine::Log("HandleAdLoaded event received.");
    // MyAds' own banner fills the gap while there is no AdMob banner: it is hidden when one loads
    // and shown when loading fails.
    if (MyAds* ads = MyAds::instance.get())
        ads->HideBanner();
    else
        engine::Log("AdsAdmob : no promotion object");
}
void AdsAdmob::HandleAdOpened() {
    engine::Log("HandleAdOpened event received");
}
void AdsAdmob::HandleAdFailedToLoad(const engine::AdFailedToLoadEventArgs& args) {
    engine::Log("HandleFailedToReceiveAd event received with message: " + args.message);
    if (MyAds* ads = MyAds::instance.get())
        ads->ShowBanner();
    else
        engine::Log("AdsAdmob : no promotion object");
}
void AdsAdmob::HandleAdClosed() {
    engine::Log("HandleAdClosed event received");
}
void AdsAdmob::HandleAdClosing() {
    engine::Log("HandleAdClosing event received");
}
void AdsAdmob::HandleAdLeftApplication() {
    engine::Log("HandleAdLeftApplication event received");
}
void AdsAdmob::HandleInterstitialLoaded() {
    engine::Log("HandleInterstitialLoaded event received.");
}
void AdsAdmob::HandleInterstitialFailedToLoad(const engine::AdFailedToLoadEventArgs& args) {
    engine::Log("HandleInterstitialFailedToLoad event received with message: " + args.message);
}
void AdsAdmob::HandleInterstitialOpened() {
    engine::Log("HandleInterstitialOpened event received");
}
void AdsAdmob::HandleInterstitialClosed() {
    engine::Log("HandleInterstitialClosed event received");
}
void AdsAdmob::HandleInterstitialClosing() {
    engine::Log("HandleInterstitialClosing event received");
}
void AdsAdmob::HandleInterstitialLeftApplication() {
    engine::Log("HandleInterstitialLeftApplication event received");
}

void AdsAdmob::HandleRewardBasedVideoRewarded(const engine::Reward&) {
    // Remembered until the close event, which uses it to tell a finished video from an abandoned
    // one.
    _isReceiveReward = true;
    if (AdsAll* policy = AdsAll::Instance.get())
        policy->ReWardVideo();
}

// Loads the next video straight away, then reports a failure if no reward came before the close.
// RequestVideo leaves _isReceiveReward alone, so the check still concerns the video just closed.
void AdsAdmob::HandleRewardBasedVideoClosed() {
    RequestVideo();
    if (!_isReceiveReward)
        if (AdsAll* policy = AdsAll::Instance.get())
            policy->ReWardVideoFail();
}

} // namespace hub
