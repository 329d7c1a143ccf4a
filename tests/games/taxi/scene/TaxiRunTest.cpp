// The taxi game from outside, as a player drives it from the hub: scripts
// in, the settings file, the journals and the log out. A press held at the
// window's centre drives; the stand-in ad network pays the second chance.
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

#include "tests/app/ProgramRunFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the whole program from scripts and judges it by its stored values, scene journal, ad
// journal and log lines. The seeds matter: they decide how a run with the press held turns out, so
// a change in the order of random draws can turn a win into a crash.
struct TaxiRunTest : ProgramRunFixture {
    engine::LogCapture log;
    TaxiRunTest() : ProgramRunFixture("taxi") { defaults.log = true; }

    std::shared_ptr<engine::SettingsStore> Store() { return engine::SettingsStore::OpenFile(SettingsFile()); }
    // Counts lines equal to the whole text, so a longer line that merely contains it is not
    // counted.
    int Lines(const std::string& text) const {
        int n = 0;
        for (const auto& line : log.Lines())
            n += line.text == text ? 1 : 0;
        return n;
    }
    // From the hub into "Game", the press held at the centre for `seconds`.
    static std::string Drive(float seconds, bool laterLaunch = false) {
        // The drag moves a single unit, from 480 to 481, which amounts to a press held in place
        // for the given time. A later launch closes an ad first, before the game can be clicked.
        return std::string("wait 7\n") + (laterLaunch ? "ads close\nframes 2\n" : "") +
               "click PlayCarPickUp\nwait 1\ndrag 270 480 270 481 " + std::to_string(seconds) + "\nwait 3\n";
    }
};

TEST_F(TaxiRunTest, HeldFromTheHubLevelOneEndsInAWinThatTheEndControlTakesOn) {
    defaults.seed = 4;
    ASSERT_EQ(Run("win", Drive(30) + "click LevelCompleteButton\nwait 1\nquit\n"), 0) << errors;
    EXPECT_EQ(StoredInt("CurrentLevel"), 2);
    // The reward varies, so the test checks a range from 40 to 88.
    EXPECT_GE(StoredInt("Cash"), 40);
    EXPECT_LE(StoredInt("Cash"), 88);
    EXPECT_EQ(StoredInt("NormalLocationCount"), 1);
    EXPECT_EQ(StoredInt("NewYorkShown"), 1);
    EXPECT_EQ(StoredInt("GamesPlayed"), 1);
    EXPECT_EQ(Lines("[GameOverPanelControl] TAP TO CONTINUE"), 1);
    EXPECT_EQ(Lines("[LevelGenerator] level 1, table level 1"), 1);
    // The end control reloaded "Game", which laid the next level.
    const auto scenes = Scenes("win");
    // Two scenes come before the game, so entries 2 and 3 are the first level and the reload.
    ASSERT_EQ(scenes.size(), 4u);
    EXPECT_EQ(scenes[2], "Game");
    EXPECT_EQ(scenes[3], "Game");
    EXPECT_EQ(Lines("[LevelGenerator] level 2, table level 2"), 1);
}

TEST_F(TaxiRunTest, HeldFromTheHubLevelOneEndsInACrashAndRestartsTheSameLevel) {
    defaults.seed = 0;
    ASSERT_EQ(Run("crash", Drive(30) + "click LevelCompleteButton\nwait 1\nquit\n"), 0) << errors;
    EXPECT_EQ(StoredInt("CurrentLevel"), 1);
    EXPECT_EQ(StoredInt("GamesPlayed"), 1);
    EXPECT_EQ(Lines("[GameOverPanelControl] TAP TO RESTART"), 1);
    EXPECT_EQ(Lines("[GameOverPanelControl] second chance offered"), 0);
    // Twice for the same level: once for the run that crashed and once for the restart, which
    // matches the unchanged "CurrentLevel".
    EXPECT_EQ(Lines("[LevelGenerator] level 1, table level 1"), 2);
    EXPECT_EQ(AdsShown("crash", "rewarded"), 0);
}

TEST_F(TaxiRunTest, BackLeadsThroughTheReturnSceneToTheHub) {
    ASSERT_EQ(Run("back", "wait 7\nclick PlayCarPickUp\nwait 1\nclick Back\nwait 4\ntap 270 300\nwait 1\nquit\n"), 0)
        << errors;
    const auto scenes = Scenes("back");
    // A lower bound, because the order of the first five scenes is what matters here.
    ASSERT_GE(scenes.size(), 5u);
    EXPECT_EQ(scenes[2], "Game");
    EXPECT_EQ(scenes[3], "LoadingBackMM");
    EXPECT_EQ(scenes[4], "MainMenuGame");
}

TEST_F(TaxiRunTest, ACrashAfterADeliveryOffersTheVideoWhoseRewardLetsTheRunGoOn) {
    // The first run is a launch of its own, so the next one is a later launch with an ad to close.
    // Level 2 is stored between the two, for the second run to read.
    ASSERT_EQ(Run("first", "wait 7\nquit\n"), 0) << errors;
    Store()->SetInt("CurrentLevel", 2);
    defaults.seed = 1;
    ASSERT_EQ(Run("offer", "wait 7\nads close\nframes 2\nclick PlayCarPickUp\nwait 1\ndrag 270 480 270 481 16\n"
                           "wait 1.8\nclick SecondChanceButton\nwait 1\nads reward\nads close\nwait 1\n"
                           "drag 270 480 270 481 25\nwait 4\nquit\n"),
              0)
        << errors;
    EXPECT_EQ(Lines("[GameOverPanelControl] second chance offered"), 1);
    EXPECT_EQ(Lines("[PickUpGameManager] second chance given"), 1);
    EXPECT_EQ(AdsShown("offer", "rewarded"), 1);
    // The run went on to its end.
    EXPECT_EQ(Lines("[GameOverPanelControl] TAP TO CONTINUE") + Lines("[GameOverPanelControl] TAP TO RESTART"), 1);
    // The second chance continues the same game, so it is counted once although the taxi crashed
    // on the way.
    EXPECT_EQ(StoredInt("GamesPlayed"), 1);
    EXPECT_GE(StoredInt("Cash"), 40);
}

} // namespace

#include "hub/StoredKeys.h"

namespace {

TEST(TaxiStoredKeys, EveryKeyTheGameWritesIsReserved) {
    // One key stands for a numbered family here: "NormalCar0" for the normal cars' unlocks.
    for (const char* key : {"CurrentLevel", "NormalLocationCount", "NewYorkShown", "inspireTextIndex", "Cash",
                            "GamesPlayed", "NormalCar0", "CarType", "Audio", "Vibration"})
        EXPECT_TRUE(hub::IsReservedKey(key)) << key;
}

} // namespace
