// The ad policy against a fake wall clock and the stand-in network.
#include "HubFixture.h"

#include "engine/core/Time.h"
#include "engine/services/InterstitialAd.h"
#include "hub/DataGame.h"
#include "hub/MainAll.h"
#include "hub/MyAds.h"
#include "hub/RewardTargets.h"

#include <thread>

using engine::AdNetwork;
using engine::PlayerPrefs;
using hub::AdsAll;

namespace {

struct AdsAllTest : HubFixture {
    // A break, with the shown ad (if any) closed again afterwards.
    void Break() {
        // The policy acts inside this call, and the frame after it lets the network put the ad on
        // show before it is closed. No step here moves the wall clock, so a break takes no time
        // from the policy's point of view.
        Policy().ShowInterstitial();
        engine.StepFrames(1);
        AdNetwork::Current().CloseShowing();
        engine.StepFrames(1);
    }
    // Totals since the engine started, so the tests compare running sums, not shows per break.
    int Shown() { return CountAds("interstitial", "show"); }
};

// With no stored flag the first delay of 60 s applies, then 35 s between ads. The break at 0
// starts the clock, 30 is too early, 61 shows. The break at 90 comes 29 s after that show and is
// refused; at 97 it is 36 s and shows again.
TEST_F(AdsAllTest, FreshInstallTimeline) {
    StartHub();
    Wait(2.0f); // the splash unit loads
    const std::pair<float, int> timeline[] = {{0, 0}, {30, 0}, {61, 1}, {90, 1}, {97, 2}};
    float now = 0.0f;
    for (auto [at, shownAfter] : timeline) {
        // Waits only for the difference to the previous entry, for example 31 s between 30 and 61,
        // so the times in the table are absolute.
        Wait(at - now);
        now = at;
        Break();
        EXPECT_EQ(Shown(), shownAfter) << "break at " << at << " s";
        // The flag still reads as its default of 1 up to the break at 30, and turns to 0 with the
        // first ad shown at 61.
        EXPECT_EQ(PlayerPrefs::GetInt("AdsManager_FirstInterstitial8", 1), at < 61 ? 1 : 0) << at;
    }
    EXPECT_EQ(CountAnalytics("AdsAdmob"), 2);
}

TEST_F(AdsAllTest, SecondRunUsesTheLaterDelayFromItsFirstBreak) {
    // Must be stored before the hub starts, so that the run begins as one that follows an earlier
    // first ad.
    PlayerPrefs::SetInt("AdsManager_FirstInterstitial8", 0);
    StartHub();
    // These 40 s exceed the 35 s delay, yet the next break shows nothing, because time before the
    // first break does not count. After it, 34 s are too few and 35.5 s are enough.
    Wait(40.0f);
    Break(); // the first break of a run only starts the clock
    EXPECT_EQ(Shown(), 0);
    Wait(34.0f);
    Break();
    EXPECT_EQ(Shown(), 0);
    Wait(1.5f);
    Break();
    EXPECT_EQ(Shown(), 1);
}

// The pair holds the network's fill and the install switch, in that order.
class RatePopupCases : public HubFixture, public testing::WithParamInterface<std::pair<bool, bool>> {};

TEST_P(RatePopupCases, OnlyTheFifthAndTwelfthShowThePopup) {
    auto [fill, installSwitch] = GetParam();
    // Zero delays take the time throttle out of play, so that only the number of the passing
    // decides between popup and ad.
    AdsAll::firstDelayBetweenInterstitial = 0.0f;
    AdsAll::delayBetweenInterstitial = 0.0f;
    StartHub();
    AdNetwork::Current().SetFill(fill);
    Wait(2.0f);
    Policy()._removeFullScreenIn1Section = installSwitch;
    std::vector<int> popupAt;
    for (int passing = 1; passing <= 13; ++passing) {
        // A popup left open from an earlier passing would be counted again below, so each passing
        // starts with it closed.
        hub::MyRate::instance->CloseRate();
        Policy().ShowInterstitial();
        if (RatePopupShown())
            popupAt.push_back(passing);
        engine.StepFrames(1);
        AdNetwork::Current().CloseShowing();
        Wait(31.0f); // the refill tick brings the next interstitial
    }
    EXPECT_EQ(popupAt, (std::vector<int>{5, 12}));
    // With the switch on, the popup keeps its turns but the other passings neither show an ad nor
    // log a missing one.
    if (installSwitch) {
        EXPECT_EQ(CountAds("interstitial", "show"), 0);
        EXPECT_EQ(CountAnalytics("NoAds_HasWify"), 0);
    } else if (fill) {
        // 13 passings less the two popups leave 11, each logged once: as an ad when the network
        // fills, as a missing ad when it does not.
        EXPECT_EQ(CountAnalytics("AdsAdmob"), 11);
    } else {
        EXPECT_EQ(CountAnalytics("NoAds_HasWify"), 11);
    }
}
INSTANTIATE_TEST_SUITE_P(FillAndSwitch, RatePopupCases,
                         testing::Values(std::pair{true, false}, std::pair{false, false}, std::pair{true, true}));

TEST_F(AdsAllTest, MissingAdEventFollowsReachability) {
    AdsAll::firstDelayBetweenInterstitial = 0.0f;
    AdsAll::delayBetweenInterstitial = 0.0f;
    StartHub();
    AdNetwork::Current().SetFill(false);
    Wait(2.0f);
    // The two calls follow each other with no frame between them and differ only in the
    // reachability override, so each must log its own event exactly once.
    Policy().ShowInterstitial();
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    Policy().ShowInterstitial();
    EXPECT_EQ(CountAnalytics("NoAds_HasWify"), 1);
    EXPECT_EQ(CountAnalytics("NoAds_NoWify"), 1);
    // The delays are static and outlive the fixture, so the values the other tests count on are
    // put back.
    AdsAll::firstDelayBetweenInterstitial = 60.0f;
    AdsAll::delayBetweenInterstitial = 35.0f;
}

TEST_F(AdsAllTest, ThrottlesStandStillAtTimeScaleZeroWhilePacingGoesOn) {
    StartHub();
    AdNetwork::Current().SetFill(false);
    Wait(2.0f);
    const int videoRequestsBefore = CountAds("rewarded", "request");
    // Sampled just before time stops; the exact comparison later works because the timer must not
    // move at all.
    const float refillTimer = Policy()._timeRequestIntern;
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 600; ++i) { // 20 s of frames
        Policy().CheckVideoAvailable();
        // Steps by hand instead of through Wait, because the video check has to be called before
        // each frame. The wall clock moves on although scaled time stands still.
        clock += 1.0 / 30.0;
        engine.Step(1.0f / 30.0f);
    }
    EXPECT_EQ(CountAds("rewarded", "request") - videoRequestsBefore, 1); // only the first, never throttled again
    EXPECT_EQ(Policy()._timeRequestIntern, refillTimer);
    engine::Time::SetTimeScale(1.0f);
    for (int i = 0; i < 300; ++i) { // 10 s
        Policy().CheckVideoAvailable();
        clock += 1.0 / 30.0;
        engine.Step(1.0f / 30.0f);
    }
    // With scaled time running again the throttle of 7 s ends once within these 10 s; a third
    // request would need 14 s.
    EXPECT_EQ(CountAds("rewarded", "request") - videoRequestsBefore, 2); // one more after 7 s
}

// This way of showing an ad still shows and logs it, but leaves the opportunity count at 0 and the
// first-ad flag at 1, so the regular pacing starts afterwards as if no ad had been seen.
TEST_F(AdsAllTest, SplashVariantNeitherCountsNorStamps) {
    StartHub();
    Wait(2.0f);
    Policy().ShowInterstitialNOWXXXXXXXXXXXXXXXXXXXXXXXXXX();
    EXPECT_EQ(CountAds("interstitial", "show"), 1);
    EXPECT_EQ(CountAnalytics("AdsAdmob"), 1);
    EXPECT_EQ(Policy().OpportunityCount(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("AdsManager_FirstInterstitial8", 1), 1);
}

// After the clock goes back, the elapsed time is about -3600 s. The break then takes a new stamp,
// so 36 s later the 35 s delay is over. With the old stamp kept, the difference would still be
// about -3564 s and ads would stay away for an hour.
TEST_F(AdsAllTest, NegativeElapsedTimeRestartsTheInterval) {
    PlayerPrefs::SetInt("AdsManager_FirstInterstitial8", 0);
    StartHub();
    Wait(2.0f);
    Break();         // starts the clock
    clock -= 3600.0; // the clock went back an hour
    Break();         // a fresh stamp, nothing shown
    Wait(36.0f);
    Break();
    EXPECT_EQ(Shown(), 1);
}

struct Target : engine::Behaviour {
    int rewards = 0;
};

TEST_F(AdsAllTest, RewardReachesTheRunningGameAtTheEndOfTheFrame) {
    StartHub();
    Target* target = nullptr;
    {
        engine::BuildScope scope;
        target = engine::GameObject::Create("game")->AddComponent<Target>();
    }
    engine::Ref<Target> ref = target;
    // The callback is filed under a game's index, and the reward later finds it through the index
    // of the running game. It holds a checked reference instead of the raw pointer, so it counts
    // only while the reference is set.
    hub::RewardTargets::Register(hub::MainAll::_PlayCarPickUp, target, [ref] {
        if (ref)
            ++ref->rewards;
    });
    Policy().RequestVideo();
    Wait(2.0f);
    // The index has to name the game before the video is shown and finished, as it selects who
    // gets the reward.
    hub::MainAll::_indexGame = hub::MainAll::_PlayCarPickUp;
    Policy().ShowVideo();
    engine.StepFrames(1);
    AdNetwork::Current().FinishShowing();
    // The reward is handed over at the end of a frame and not inside FinishShowing, so frames must
    // run before the count is read.
    engine.StepFrames(2);
    EXPECT_EQ(target->rewards, 1);

    // Nothing is registered for this index, so finishing a video must leave the first target's
    // count at 1.
    hub::MainAll::_indexGame = hub::MainAll::_PlaySolite; // no target
    Wait(2.0f);
    Policy().ShowVideo();
    engine.StepFrames(1);
    AdNetwork::Current().FinishShowing();
    engine.StepFrames(2);
    EXPECT_EQ(target->rewards, 1);
}

TEST_F(AdsAllTest, NoVideoShowsTheToast) {
    StartHub();
    AdNetwork::Current().SetFill(false);
    Wait(2.0f);
    Policy().ShowVideo();
    // Looked up with no frame stepped in between: the toast has to appear within the ShowVideo
    // call itself.
    engine::GameObject* toast = engine::GameObject::Find("MyTipView");
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->activeSelf());
}

TEST_F(AdsAllTest, WrapperStartSequenceAndBannerFallback) {
    StartHub();
    engine.StepFrames(1); // the initialisation completes a frame later
    const auto& ads = engine.Journals().Entries("ads");
    // Stops the test here if entries are missing, since the lines below index the first two. Their
    // order matters: the banner is requested before the splash interstitial.
    ASSERT_GE(ads.size(), 2u);
    EXPECT_EQ(ads[0]["format"], "banner");
    EXPECT_EQ(ads[0]["action"], "request");
    EXPECT_EQ(ads[1]["format"], "interstitial");
    EXPECT_EQ(ads[1]["unit"], hub::DataGame::AdmobInerstitialAndoridSPLAT);
    EXPECT_TRUE(AdNetwork::Current().Initialized());
}

TEST_F(AdsAllTest, OwnBannerTileStandsInWhileTheNetworkBannerFails) {
    // Set before the hub starts, because the banner is requested during the start and has to fail
    // there.
    AdNetwork::Current().SetFill(false);
    StartHub();
    Wait(1.5f);
    engine::GameObject* tile = hub::MyAds::instance->_WERE_APP_APPEAR[hub::MyAds::_SHOW_Banner].get();
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->activeSelf());
    AdNetwork::Current().SetFill(true);
    hub::AdsAdmob::Instance->HandleAdLoaded(); // a later banner load hides it again
    EXPECT_FALSE(tile->activeSelf());
}

TEST_F(AdsAllTest, ANewInterstitialRequestReleasesTheOldObject) {
    StartHub(); // the splash unit is being requested
    // Only one frame has passed since the start, so the splash request is still unanswered when
    // this one replaces it.
    hub::AdsAdmob::Instance->RequestInterstitial();
    Wait(2.0f);
    // The splash object was destroyed before its answer: one load, not two.
    EXPECT_EQ(CountAds("interstitial", "request"), 2);
    EXPECT_EQ(CountAds("interstitial", "load"), 1);
}

TEST_F(AdsAllTest, WorkerThreadNotificationsReachHandlersOnTheMainThread) {
    // Switched on before the start so that the splash request made there already answers from the
    // worker thread.
    AdNetwork::Current().SetNotifyFromWorkerThread(true);
    StartHub();
    const std::thread::id mainThread = std::this_thread::get_id();
    bool loadedOnMain = false;
    engine::Subscription s = hub::AdsAdmob::Instance->interstitial->OnAdLoaded.Subscribe(
        [&] { loadedOnMain = std::this_thread::get_id() == mainThread; });
    // The worker needs real time as well as engine time, hence the short sleep. The loop ends on
    // the first load or after 200 rounds, which is 10 s of engine time.
    for (int i = 0; i < 200 && !loadedOnMain; ++i) {
        Wait(0.05f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(loadedOnMain);
    // Proves that the worker path was really taken; otherwise the thread check above could pass
    // with notifications sent from the main thread.
    EXPECT_GT(AdNetwork::Current().WorkerNotifications(), 0);
    EXPECT_TRUE(hub::AdsAdmob::Instance->CheckInsterstitialAvailable());
}

} // namespace
