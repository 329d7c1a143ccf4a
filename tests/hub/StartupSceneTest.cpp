// The program's first scene: the 6-second bar, the privacy popup on the first
// launch, the splash ad on later ones, the hub with slot 2 a frame later, and
// one set of kept hub objects however often the scene is entered.
#include "HubFlowFixture.h"

#include "hub/AdsAdmob.h"
#include "hub/DataGame.h"
#include "hub/MyTipView.h"
#include "hub/Sound.h"

#include "engine/store/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

struct StartupFixture : HubFlowFixture {
    // Frames of 1/4 s: the bar reaches 6 s exactly on the 24th.
    static constexpr float STEP = 0.25f;
    static constexpr int FRAMES_TO_HUB = 24;

    // Starts the program at build index 0 and runs its first frame.
    void Launch() {
        engine.LoadScene(0);
        Frame(STEP);
        ASSERT_EQ(ActiveScene(), hub::STARTUP_SCENE);
    }
    // Any object of that name, shown or not.
    engine::GameObject* Named(const std::string& name) {
        engine::GameObject* found = nullptr;
        engine.ForEachObject([&](engine::GameObject& o) {
            if (!found && o.name == name)
                found = &o;
        });
        return found;
    }
    int CountNamed(const std::string& name) {
        int n = 0;
        engine.ForEachObject([&](engine::GameObject& o) { n += o.name == name; });
        return n;
    }
    int CountEvent(const std::string& event) {
        int n = 0;
        for (const auto& e : engine::Analytics::LoggedEvents())
            n += e.event == event;
        return n;
    }
    // Runs to the frame in which the bar completes.
    void RunBar() { Frames(FRAMES_TO_HUB - 1, STEP); }
};

TEST_F(StartupFixture, FirstLaunchShowsThePopupAndNoAd) {
    Launch();
    engine::GameObject* popup = Named("PopupPrivacyPolicy");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(Tiles(), "000");

    Frames(FRAMES_TO_HUB - 2, STEP); // 5.75 s
    EXPECT_FALSE(engine.HasPendingLoad());
    EXPECT_EQ(PlayerPrefs::GetInt("FIRSTTIMETOPLAYZZZ", 1), 1);
    const int videoRequests = CountAds("rewarded", "request");

    Frame(STEP); // 6 s: the popup was never confirmed, the hub loads anyway
    EXPECT_TRUE(engine.HasPendingLoad());
    EXPECT_EQ(PlayerPrefs::GetInt("FIRSTTIMETOPLAYZZZ", 1), 0);
    EXPECT_EQ(CountAds("rewarded", "request"), videoRequests + 1);
    EXPECT_EQ(Tiles(), "000");

    Frame(STEP);
    EXPECT_EQ(ActiveScene(), "MainMenuGame");
    EXPECT_EQ(Tiles(), "001");
    Wait(2.0f);
    EXPECT_EQ(CountEvent("Internstital"), 0);
    EXPECT_EQ(CountAds("interstitial", "show"), 0);
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{hub::STARTUP_SCENE, "MainMenuGame"}));
}

TEST_F(StartupFixture, LaterLaunchHidesThePopupAndShowsTheSplashAdAtSixSeconds) {
    PlayerPrefs::SetInt("FIRSTTIMETOPLAYZZZ", 0);
    Launch();
    engine::GameObject* popup = Named("PopupPrivacyPolicy");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->activeSelf());

    Frames(FRAMES_TO_HUB - 2, STEP); // the splash unit has loaded by now
    EXPECT_EQ(CountEvent("Internstital"), 0);
    Frame(STEP);
    EXPECT_EQ(engine::Analytics::LoggedEvents(),
              (std::vector<engine::AnalyticsEvent>{{"Internstital", "ShowInterstitial", "AdsAdmob"}}));
    EXPECT_EQ(CountAds("interstitial", "show"), 1);
    Frame(STEP);
    EXPECT_EQ(ActiveScene(), "MainMenuGame");
    EXPECT_EQ(Tiles(), "001");
}

TEST_F(StartupFixture, PopupControlsOpenThePolicyAndClose) {
    Launch();
    engine::GameObject* popup = Named("PopupPrivacyPolicy");
    ASSERT_TRUE(popup && popup->activeSelf());
    Tap("ViewPolicy");
    ASSERT_EQ(engine.Journals().Entries("urls").size(), 1u);
    EXPECT_EQ(engine.Journals().Entries("urls").back()["url"], hub::HubConfig::Current().privacyPolicy);
    EXPECT_TRUE(popup->activeSelf());
    Tap("OKPricacy");
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(ActiveScene(), hub::STARTUP_SCENE);
}

TEST_F(StartupFixture, EnteringBuildIndexZeroAgainKeepsOneSetOfHubObjects) {
    Launch();
    RunBar();
    Frame(STEP);
    ASSERT_EQ(ActiveScene(), "MainMenuGame");
    hub::AdsAll* policy = hub::AdsAll::Instance.get();
    hub::MyAds* promotion = hub::MyAds::instance.get();
    ASSERT_TRUE(policy && promotion);

    for (int visit = 0; visit < 2; ++visit) {
        engine.LoadScene(0); // the solitaire's home button
        Frame(STEP);
        ASSERT_EQ(ActiveScene(), hub::STARTUP_SCENE);
        RunBar();
        Frame(STEP);
        ASSERT_EQ(ActiveScene(), "MainMenuGame") << visit;
    }
    EXPECT_EQ(CountNamed("HubRoot"), 1);
    EXPECT_EQ(engine::FindObjectsOfType<hub::AdsAll>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<hub::AdsAdmob>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<hub::MyAds>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<hub::MyRate>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<hub::MyTipView>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<hub::Sound>(true).size(), 1u);
    EXPECT_EQ(hub::AdsAll::Instance.get(), policy);
    EXPECT_EQ(hub::MyAds::instance.get(), promotion);
    EXPECT_EQ(CountAds("banner", "request"), 1);
}

} // namespace
