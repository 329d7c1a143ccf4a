// The whole program, headless, as a player drives it: scripts in, journals
// and the settings file out. Each run is a fresh process-like engine on the
// same data folder, as two launches of the app.
#include "tests/app/ProgramRunFixture.h"

#include "app/HeadlessRunner.h"

#include <gtest/gtest.h>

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
