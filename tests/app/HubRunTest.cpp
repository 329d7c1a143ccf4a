// The whole program, headless, as a player drives it: scripts in, journals
// and the settings file out. Each run is a fresh process-like engine on the
// same data folder, as two launches of the app.
#include "tests/app/ProgramRunFixture.h"

#include "app/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct HubRunTest : ProgramRunFixture {
    HubRunTest() : ProgramRunFixture("hubrun") {}

    int CountValue(const std::string& run, const std::string& value) const {
        return Count(run, "analytics", "value", value);
    }
};

using Names = std::vector<std::string>;

TEST_F(HubRunTest, FirstLaunchThenASecondLaunchWithTheSplashAdAndAReturnTrip) {
    ASSERT_EQ(Run("first", "wait 7\nquit\n"), 0) << errors;
    EXPECT_EQ(Scenes("first"), (Names{"Startup", "MainMenuGame"}));
    EXPECT_EQ(StoredInt("FIRSTTIMETOPLAYZZZ"), 0);
    EXPECT_EQ(CountValue("first", "AdsAdmob") + CountValue("first", "InterMyAds"), 0);

    ASSERT_EQ(Run("second",
                  "wait 7\nads close\nframes 2\nclick PlayCarClass\nframes 3\nclick Back\nwait 4\ntap 270 300\n"
                  "wait 1\nquit\n"),
              0)
        << errors;
    EXPECT_EQ(Scenes("second"), (Names{"Startup", "MainMenuGame", "CarGame", "LoadingBackMM", "MainMenuGame"}));
    auto analytics = Journal("second", "analytics");
    ASSERT_FALSE(analytics.empty());
    EXPECT_EQ(analytics[0]["event"], "Internstital");
    EXPECT_EQ(analytics[0]["value"], "AdsAdmob");
    EXPECT_GE(analytics[0]["time"].get<double>(), 6.0);
}

// The splash interstitial of a second launch stays on screen through two of
// the policy's 30-second request ticks and goes only with its close control.
TEST_F(HubRunTest, AnInterstitialOnScreenOutlastsTheRequestTicks) {
    ASSERT_EQ(Run("first", "wait 7\nquit\n"), 0) << errors;
    ASSERT_EQ(Run("second", "wait 7\nwait 65\nads close\nframes 2\nquit\n"), 0) << errors;
    auto interstitial = [](const nlohmann::json& line) { return line["format"] == "interstitial"; };
    std::vector<std::string> actions;
    for (const auto& line : Journal("second", "ads"))
        if (interstitial(line))
            actions.push_back(line["action"]);
    auto show = std::find(actions.begin(), actions.end(), "show");
    ASSERT_NE(show, actions.end());
    EXPECT_GE(std::count(show, actions.end(), "request"), 1); // a tick asked for the next one
    ASSERT_EQ(std::count(actions.begin(), actions.end(), "close"), 1);
    EXPECT_EQ(actions.back(), "close"); // the script's close, last of all
    EXPECT_EQ(Scenes("second").back(), "MainMenuGame");
}

// Keys and drags under a rewarded video move nothing in the maze; once it is
// closed the same moves play the level.
TEST_F(HubRunTest, AFullScreenAdHoldsTheGameBehindIt) {
    const std::string moves = "drag 270 500 430 500 0.2\nwait 0.6\nkey UpArrow\nwait 0.6\nkey LeftArrow\nwait 0.6\n"
                              "key DownArrow\nwait 1\n";
    ASSERT_EQ(Run("covered", "wait 7\nclick PlayObrintBallp\nwait 1\nclick Skip\nframes 2\n" + moves + "quit\n"),
              0)
        << errors;
    EXPECT_EQ(AdsShown("covered", "rewarded"), 1);
    // The maze pulses lightly on the Skip button and on every slide, heavily on a win.
    auto pulses = [&](const std::string& run, int constant) {
        return CountWhere(run, "android", [&](const nlohmann::json& line) {
            return line["call"] == "performHapticFeedback" && line["constant"] == constant;
        });
    };
    EXPECT_EQ(pulses("covered", 1), 1);
    EXPECT_EQ(pulses("covered", 0), 0);

    ASSERT_EQ(Run("closed", "wait 7\nads close\nframes 2\nclick PlayObrintBallp\nwait 1\nclick Skip\nframes 2\n"
                            "ads close\nframes 2\n" +
                                moves + "quit\n"),
              0)
        << errors;
    EXPECT_GE(pulses("closed", 1), 5);
    EXPECT_EQ(pulses("closed", 0), 1);
}

TEST_F(HubRunTest, LaunchesAndLinksFromTheHub) {
    // Back in the hub the own promotion covers it until its close control
    // counts down.
    ASSERT_EQ(Run("hub", "wait 7\nclick PlaySnake\nframes 3\nclick Back\nwait 4\ntap 270 300\nwait 3.5\n"
                         "click CloseAds\nframes 2\nclick PlayVendrisk\nframes 3\nclick Back\nwait 4\n"
                         "tap 270 300\nwait 3.5\nclick CloseAds\nframes 2\nclick Rating\nframes 2\nquit\n"),
              0)
        << errors;
    Names scenes = Scenes("hub");
    EXPECT_EQ(scenes, (Names{"Startup", "MainMenuGame", "scene_Quarnish", "LoadingBackMM", "MainMenuGame", "Grap1Scene",
                             "LoadingBackMM", "MainMenuGame"}));
    auto analytics = Journal("hub", "analytics");
    bool snake = false;
    for (const auto& line : analytics) {
        snake |= line["event"] == "Game" && line["param"] == "PlaySnake" && line["value"] == "Click";
        EXPECT_NE(line["param"], "PlayVendrisk");
    }
    EXPECT_TRUE(snake);
    auto urls = Journal("hub", "urls");
    ASSERT_FALSE(urls.empty());
    EXPECT_EQ(urls.back()["url"], "market://details?id=com.minigames.collection");
}

TEST_F(HubRunTest, ABadConfigurationIsRefused) {
    fs::path config = dir / "config.json";
    std::ofstream(config) << R"({"url": 3})";
    app::Options options;
    options.headless = true;
    options.frames = 2;
    options.dataDir = (dir / "data").string();
    options.configPath = config.string();
    std::ostringstream err;
    app::HeadlessRunner runner(options, err);
    EXPECT_NE(runner.Run(), 0);
    EXPECT_NE(err.str().find("\"url\" must be a string"), std::string::npos) << err.str();
}

} // namespace
