/*
 * Takes interstitial, rewarded and banner ads through request, answer, show and close, and
 * compares two records of each run: the events that handlers received and the actions in the
 * engine's "ads" journal. Notifications are delivered from the engine's queue during a frame, so
 * tests step frames before they look at events, while state such as Showing() changes at once.
 * Seen collects the events, Actions reads the journal, and StepWhile supplies frame time. Load
 * answers arrive about one second after the request.
 */
#include "engine/services/AdNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/Mediation.h"
#include "engine/services/MobileAds.h"
#include "engine/services/RewardBasedVideoAd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using engine::AdNetwork;
using engine::AdRequest;
using engine::Engine;

namespace {

// What the handlers saw: the event names in order, and whether each one ran
// on the main thread while the engine drained its queue.
struct Seen {
    std::vector<std::string> events;
    // Once false it stays false. It is also true when nothing was recorded, so it means something
    // only together with a check of events.
    bool allOnMainQueue = true;
    // Taken at construction, so a Seen has to be created on the thread that steps the engine.
    std::thread::id main = std::this_thread::get_id();

    // The handler keeps a pointer to this object, so the Seen must stay in place and outlive the
    // subscriptions. The tests declare it before them for that reason.
    std::function<void()> Note(std::string name) {
        return [this, name] { Add(name); };
    }
    void Add(const std::string& name) {
        events.push_back(name);
        // The phase check catches what the thread check cannot: a handler called directly from
        // Show() or a command would also be on the main thread, but outside the queue phase.
        allOnMainQueue = allOnMainQueue && std::this_thread::get_id() == main &&
                         Engine::Current().Phase() == engine::FramePhase::Queue;
    }
};

// Gives "action:unit" strings in journal order for one ad format, so ads of another format do not
// disturb the comparison.
std::vector<std::string> Actions(const Engine& engine, const std::string& format) {
    std::vector<std::string> actions;
    for (const auto& line : const_cast<Engine&>(engine).Journals().Entries("ads"))
        if (line["format"] == format)
            actions.push_back(line["action"].get<std::string>() + ":" + line["unit"].get<std::string>());
    return actions;
}

// Steps frames until `done` or `seconds` of frame time pass, sleeping a
// little so a worker thread can hand its notifications over.
void StepWhile(Engine& engine, float seconds, const std::function<bool()>& done = {}) {
    // Adding 0.5 rounds to the nearest frame at 60 a second: 0.95 s is 57 frames, 0.1 s is 6 and
    // 1.05 s is 63.
    int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    // The condition is tested before each frame, so one that already holds costs no frame, and an
    // empty function means the full time runs. Running out of time is not reported; callers have
    // to check the outcome themselves.
    for (int i = 0; i < frames && !(done && done()); ++i) {
        engine.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// Sets the six request options that the interstitial test reads back through LastRequest().
AdRequest Targeted() {
    return AdRequest::Builder()
        .AddTestDevice(AdRequest::TEST_DEVICE_SIMULATOR)
        .AddKeyword("game")
        .SetGender(engine::Gender::Male)
        .SetBirthday(std::chrono::year{1985} / 1 / 1)
        .TagForChildDirectedTreatment(false)
        .AddExtra("color_bg", "9B30FF")
        .Build();
}

class AdNetworkTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the journal and ad state start afresh with this
    // engine.
    Engine engine;
};

TEST_F(AdNetworkTest, InterstitialLoadsAfterASecondShowsAndCloses) {
    Seen seen;
    auto ad = std::make_unique<engine::InterstitialAd>("inter-1");
    auto subs = std::vector<engine::Subscription>();
    subs.push_back(ad->OnAdLoaded.Subscribe(seen.Note("loaded")));
    subs.push_back(ad->OnAdOpening.Subscribe(seen.Note("opening")));
    subs.push_back(ad->OnAdClosed.Subscribe(seen.Note("closed")));
    ad->LoadAd(Targeted());

    // 57 frames fall short of the one-second answer; the 6 that follow bring the total to 63 and
    // pass it.
    StepWhile(engine, 0.95f);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(seen.events.empty());
    StepWhile(engine, 0.1f);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(seen.events, std::vector<std::string>{"loaded"});

    ad->Show();
    ASSERT_TRUE(AdNetwork::Current().Showing());
    EXPECT_EQ(AdNetwork::Current().Showing()->format(), engine::AdFormat::Interstitial);
    EXPECT_FALSE(ad->IsLoaded()); // a show uses the ad up
    StepWhile(engine, 6.0f);
    ASSERT_TRUE(AdNetwork::Current().Showing()); // stays until closed
    // An empty string means the command was accepted; anything else is the error text.
    EXPECT_EQ(AdNetwork::Current().RunCommand("close"), "");
    EXPECT_FALSE(AdNetwork::Current().Showing());
    // Closing clears Showing() immediately, but the closed event waits in the queue and needs this
    // frame to arrive.
    engine.StepFrames(1);

    EXPECT_EQ(seen.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
    EXPECT_TRUE(seen.allOnMainQueue);
    EXPECT_EQ(Actions(engine, "interstitial"),
              (std::vector<std::string>{"request:inter-1", "load:inter-1", "show:inter-1", "close:inter-1"}));
    const AdRequest& sent = ad->LastRequest();
    EXPECT_EQ(sent.TestDevices(), std::vector<std::string>{"SIMULATOR"});
    EXPECT_EQ(sent.Keywords(), std::vector<std::string>{"game"});
    EXPECT_EQ(sent.GetGender(), engine::Gender::Male);
    EXPECT_EQ(sent.Birthday(), std::chrono::year{1985} / 1 / 1);
    EXPECT_EQ(sent.ChildDirectedTreatment(), false);
    EXPECT_EQ(sent.Extra("color_bg"), "9B30FF");
}

TEST_F(AdNetworkTest, FillSettingChangesAtRunTime) {
    AdNetwork& network = AdNetwork::Current();
    std::vector<std::string> failures;
    engine::InterstitialAd ad("inter-2");
    auto failed = ad.OnAdFailedToLoad.Subscribe(
        [&](const engine::AdFailedToLoadEventArgs& args) { failures.push_back(args.message); });

    // The setting lasts until it is changed, so the second load below would fail too without the
    // "fill" command.
    EXPECT_EQ(network.RunCommand("nofill"), "");
    ad.LoadAd(AdRequest::Builder().Build());
    StepWhile(engine, 1.05f);
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_EQ(failures, std::vector<std::string>{"No fill"});

    // The answer follows the setting at answer time, not at request time.
    ad.LoadAd(AdRequest::Builder().Build());
    EXPECT_EQ(network.RunCommand("fill"), "");
    StepWhile(engine, 1.05f);
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_EQ(Actions(engine, "interstitial"),
              (std::vector<std::string>{"request:inter-2", "fail:inter-2", "request:inter-2", "load:inter-2"}));

    // An unknown command returns a message, unlike "reward" below, which is known but has nothing
    // to act on.
    EXPECT_NE(network.RunCommand("sometimes"), "");
    engine::LogCapture log;
    EXPECT_EQ(network.RunCommand("reward"), ""); // nothing showing: a warning, not an error
    EXPECT_TRUE(log.Contains("no rewarded video is showing"));
}

// Runs a rewarded video to three endings with notifications sent from a worker thread. Handlers
// must still run on the main thread, in the configured order, and the journal must show the same
// order of reward and close.
TEST(AdNetworkRewardedTest, RewardAndCloseFromAWorkerThreadReachTheMainThread) {
    // Countdown plays until the reward is earned, Command grants it through the "reward" command,
    // and CloseEarly closes the ad before it is due.
    enum class Finish { Countdown, Command, CloseEarly };
    struct Case {
        const char* name;
        engine::RewardOrder order;
        Finish finish;
        std::vector<std::string> events;
        std::vector<std::string> journal;
    };
    const std::vector<Case> cases = {
        {"watched, reward before close",
         engine::RewardOrder::BeforeClose,
         Finish::Countdown,
         {"loaded", "opening", "started", "completed", "rewarded coins 1", "closed"},
         {"request:video", "load:video", "show:video", "reward:video", "close:video"}},
        {"watched, close before reward",
         engine::RewardOrder::AfterClose,
         Finish::Command,
         {"loaded", "opening", "started", "completed", "closed", "rewarded coins 1"},
         {"request:video", "load:video", "show:video", "close:video", "reward:video"}},
        {"closed early",
         engine::RewardOrder::BeforeClose,
         Finish::CloseEarly,
         {"loaded", "opening", "started", "closed"},
         {"request:video", "load:video", "show:video", "close:video"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The engine is rebuilt for each case, and the network and video are looked up after that,
        // so a case does not work with the state of the one before.
        Engine engine;
        AdNetwork& network = AdNetwork::Current();
        network.SetNotifyFromWorkerThread(true);
        network.SetRewardOrder(c.order);
        Seen seen;
        auto& video = engine::RewardBasedVideoAd::Instance();
        std::vector<engine::Subscription> subs;
        subs.push_back(video.OnAdLoaded.Subscribe(seen.Note("loaded")));
        subs.push_back(video.OnAdOpening.Subscribe(seen.Note("opening")));
        subs.push_back(video.OnAdStarted.Subscribe(seen.Note("started")));
        subs.push_back(video.OnAdCompleted.Subscribe(seen.Note("completed")));
        subs.push_back(video.OnAdClosed.Subscribe(seen.Note("closed")));
        subs.push_back(video.OnAdRewarded.Subscribe([&](const engine::Reward& reward) {
            seen.Add("rewarded " + reward.type + " " + std::to_string(static_cast<int>(reward.amount)));
        }));

        video.LoadAd(AdRequest::Builder().Build(), "video");
        // Waits for the event as well as the flag, because the event still has to pass from the
        // worker thread to the main queue. The 3 seconds are an upper limit, not a delay.
        StepWhile(engine, 3.0f, [&] { return video.IsLoaded() && !seen.events.empty(); });
        ASSERT_TRUE(video.IsLoaded());
        video.Show();
        ASSERT_TRUE(network.Showing());
        if (c.finish == Finish::Countdown) {
            // The reward is earned within these 306 frames, whereas the 120 frames of the early
            // close are too few.
            StepWhile(engine, 5.1f);
            EXPECT_TRUE(network.Showing()->rewardEarned());
        } else if (c.finish == Finish::Command) {
            StepWhile(engine, 1.0f);
            EXPECT_EQ(network.RunCommand("reward"), "");
        } else {
            StepWhile(engine, 2.0f);
            EXPECT_FALSE(network.Showing()->rewardEarned());
        }
        EXPECT_EQ(network.RunCommand("close"), "");
        // With too few events the wait runs out, and the comparison below then shows which ones
        // are missing.
        StepWhile(engine, 3.0f, [&] { return seen.events.size() >= c.events.size(); });

        EXPECT_EQ(seen.events, c.events);
        EXPECT_TRUE(seen.allOnMainQueue);
        // One worker notification for each event: 6 when the reward is given and 4 on an early
        // close. This proves that the events really took the worker route.
        EXPECT_EQ(network.WorkerNotifications(), static_cast<int>(c.events.size()));
        EXPECT_EQ(Actions(engine, "rewarded"), c.journal);
        EXPECT_FALSE(video.IsLoaded());
    }
}

TEST_F(AdNetworkTest, DestroyedOrDeletedAdsRaiseNothing) {
    Seen seen;
    auto ad = std::make_unique<engine::InterstitialAd>("inter-3");
    auto loaded = ad->OnAdLoaded.Subscribe(seen.Note("loaded"));
    ad->LoadAd(AdRequest::Builder().Build());
    // Destroyed before the answer is due, so the 1.5 seconds that follow must bring neither an
    // event nor a "load" entry in the journal.
    ad->Destroy();
    StepWhile(engine, 1.5f);
    EXPECT_TRUE(seen.events.empty());
    EXPECT_FALSE(ad->IsLoaded());
    ad->LoadAd(AdRequest::Builder().Build()); // ignored
    EXPECT_EQ(Actions(engine, "interstitial"), std::vector<std::string>{"request:inter-3"});

    // A close notification still queued when its ad is deleted is dropped.
    auto other = std::make_unique<engine::InterstitialAd>("inter-4");
    auto closed = other->OnAdClosed.Subscribe(seen.Note("closed"));
    other->LoadAd(AdRequest::Builder().Build());
    StepWhile(engine, 1.05f);
    other->Show();
    AdNetwork::Current().CloseShowing();
    // No frame may run between CloseShowing and this line, or the closed event would be delivered
    // while the ad still exists. The subscription now outlives the event it belongs to.
    other.reset();
    engine.StepFrames(2);
    EXPECT_TRUE(seen.events.empty());

    // Destroyed while on screen: the overlay goes, quietly.
    auto third = std::make_unique<engine::InterstitialAd>("inter-5");
    third->LoadAd(AdRequest::Builder().Build());
    StepWhile(engine, 1.05f);
    third->Show();
    third.reset();
    EXPECT_FALSE(AdNetwork::Current().Showing());
    engine.StepFrames(2);
}

TEST_F(AdNetworkTest, OneFullWindowAdAtATime) {
    engine::InterstitialAd first("a");
    engine::InterstitialAd second("b");
    first.LoadAd(AdRequest::Builder().Build());
    second.LoadAd(AdRequest::Builder().Build());
    StepWhile(engine, 1.05f);
    first.Show();
    engine::LogCapture log;
    // The refusal must not use the ad up: "b" stays loaded and can be shown later without a new
    // request.
    second.Show();
    EXPECT_TRUE(log.Contains("another ad is showing"));
    EXPECT_EQ(AdNetwork::Current().Showing()->unit(), "a");
    EXPECT_TRUE(second.IsLoaded()); // kept for later
    AdNetwork::Current().CloseShowing();
    // The slot is free as soon as the first ad closes; no frame has to pass in between.
    second.Show();
    EXPECT_EQ(AdNetwork::Current().Showing()->unit(), "b");
}

TEST_F(AdNetworkTest, BannerShowsWhenLoadedAndFollowsHideAndShow) {
    AdNetwork& network = AdNetwork::Current();
    Seen seen;
    engine::BannerView banner("banner-1", engine::AdSize::Banner(), engine::AdPosition::Bottom);
    auto loaded = banner.OnAdLoaded.Subscribe(seen.Note("loaded"));
    auto failed = banner.OnAdFailedToLoad.Subscribe(
        [&](const engine::AdFailedToLoadEventArgs& args) { seen.Add("failed: " + args.message); });
    EXPECT_EQ(banner.size().width, 320);
    EXPECT_EQ(banner.size().height, 50);

    banner.LoadAd(AdRequest::Builder().Build());
    StepWhile(engine, 1.05f);
    // A banner puts itself on screen when its load is answered, without a call to Show(), and that
    // is the first "show" in the journal.
    EXPECT_TRUE(banner.IsDisplayed());
    EXPECT_EQ(network.DisplayedBanners().size(), 1u);
    banner.Hide();
    EXPECT_TRUE(network.DisplayedBanners().empty());
    banner.Show();
    banner.Show(); // already on screen: no second show
    EXPECT_TRUE(banner.IsDisplayed());

    // The failure text set here reaches the handler unchanged in the event's message.
    network.SetFill(false);
    network.SetFailureMessage("Network error");
    banner.LoadAd(AdRequest::Builder().Build());
    StepWhile(engine, 1.05f);
    EXPECT_TRUE(banner.IsDisplayed()); // a failed refresh keeps the ad it had
    banner.Destroy();
    EXPECT_TRUE(network.DisplayedBanners().empty());
    // Show() after Destroy() does nothing, and the journal gains no entry.
    banner.Show();
    EXPECT_FALSE(banner.IsDisplayed());

    EXPECT_EQ(seen.events, (std::vector<std::string>{"loaded", "failed: Network error"}));
    // The two shows are the one made by loading and the one after Hide(). Hide(), the repeated
    // Show() and Destroy() leave no entries.
    EXPECT_EQ(Actions(engine, "banner"),
              (std::vector<std::string>{"request:banner-1", "load:banner-1", "show:banner-1", "show:banner-1",
                                        "request:banner-1", "fail:banner-1"}));
}

TEST_F(AdNetworkTest, InitializeCompletesNextFrameAndMediationIsRecorded) {
    bool completed = false;
    engine::MobileAds::SetiOSAppPauseOnBackground(true);
    // The callback is held until the next frame and not called inside Initialize, so code after
    // this call cannot count on initialization being done. It writes to a local by reference,
    // which must still exist when that frame runs.
    engine::MobileAds::Initialize([&] { completed = true; });
    engine::Mediation::InitializeAdapter("partner");
    EXPECT_FALSE(completed);
    EXPECT_FALSE(engine::MobileAds::IsInitialized());
    engine.StepFrames(1);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(engine::MobileAds::IsInitialized());
    EXPECT_TRUE(engine::MobileAds::AppPausesOnBackground());
    EXPECT_EQ(engine::Mediation::InitializedAdapters(), std::vector<std::string>{"partner"});
}

} // namespace
