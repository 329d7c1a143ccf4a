// The snake game played from the hub by scripts, the whole program headless,
// its store, journals and log read afterwards.
#include "tests/app/ProgramRunFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* OPEN = "wait 7\nclick PlaySnake\nwait 1\n";
// The continue panel's video button; during a play a tap there only steers.
constexpr const char* VIDEO_BUTTON = "tap 270 770\n";

struct SnakeRunTest : ProgramRunFixture {
    engine::LogCapture log;
    SnakeRunTest() : ProgramRunFixture("snakerun") {
        defaults.log = true;
        defaults.seed = 3;
    }

    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& line : log.Lines())
            n += line.text == text ? 1 : 0;
        return n;
    }
};

TEST_F(SnakeRunTest, WithoutInputTheSnakeClimbsDiesAndTheBreaksReachTheAdPolicy) {
    // One tap starts each run; no steering. The runs end, their countdowns
    // run out, and the restarts and confirmed game overs are breaks.
    std::string script = std::string(OPEN) + "click GameButton\n";
    for (int run = 0; run < 4; ++run)
        script += "wait 35\nclick GameButton\nframes 5\nads close\nwait 1\nclick GameButton\n";
    script += "screenshot " + (dir / "snake.png").string() + "\nquit\n";
    ASSERT_EQ(Run("idle", script), 0) << errors;
    EXPECT_GT(std::stoi(Stored("BestScore")), 0);
    EXPECT_EQ(Count("idle", "analytics", "param", "PlaySnake"), 1);
    EXPECT_EQ(Stored("RateManager_OpportunityCount2"), "4"); // one per confirmed game over
    EXPECT_EQ(Logged("OnContinue"), 0);
    // The framework's 60 s and the hub's 60 s have passed by the later breaks.
    EXPECT_GE(Count("idle", "analytics", "event", "Internstital"), 1);
    EXPECT_GE(AdsShown("idle", "interstitial"), 1);
    EXPECT_TRUE(fs::exists(dir / "snake.png"));
}

TEST_F(SnakeRunTest, AVideoOnTheContinuePanelContinuesTheRun) {
    std::string script = std::string("ads fill\n") + OPEN + "click GameButton\n";
    // The reward reaches the game a frame after the video closes: no tap before.
    for (int i = 0; i < 60; ++i)
        script += std::string(VIDEO_BUTTON) + "wait 0.3\nads reward\nads close\nwait 0.3\n";
    script += "quit\n";
    ASSERT_EQ(Run("continue", script), 0) << errors;
    EXPECT_EQ(Logged("OnContinue"), 1); // one continue per play
    EXPECT_EQ(Count("continue", "ads", "action", "reward"), 1);
    EXPECT_GT(std::stoi(Stored("BestScore")), 0);
}

TEST_F(SnakeRunTest, TapsAlonePlayAndBackReturnsToTheHub) {
    ASSERT_EQ(Run("taps", std::string(OPEN) + "tap 300 650\nwait 25\nclick Back\nwait 4\ntap 270 300\nwait 1\nquit\n"),
              0)
        << errors;
    EXPECT_GT(std::stoi(Stored("BestScore")), 0);
    std::vector<std::string> scenes = Scenes("taps");
    ASSERT_GE(scenes.size(), 3u);
    EXPECT_EQ(*(scenes.end() - 3), "scene_Quarnish");
    EXPECT_EQ(*(scenes.end() - 2), "LoadingBackMM");
    EXPECT_EQ(scenes.back(), "MainMenuGame");
}

} // namespace

namespace {

TEST_F(SnakeRunTest, TheOptionsMenuOpensTheRatePopupAndFourStarsOpenTheStore) {
    ASSERT_EQ(Run("rate", std::string(OPEN) + "click ToggleOpen\nframes 2\nclick Close\nframes 2\nclick ToggleOpen\n"
                                              "frames 2\nclick Open\nframes 2\nclick Star4\nwait 1\n"
                                              "click ToggleOpen\nframes 2\nclick Open\nwait 2.1\nclick CloseRatePopUp\n"
                                              "frames 2\nquit\n"),
              0)
        << errors;
    EXPECT_EQ(Journal("rate", "urls").size(), 1u); // four stars: the store page, once
    EXPECT_EQ(Stored("RateManager_AlreadyRated2"), "1");
}

} // namespace
