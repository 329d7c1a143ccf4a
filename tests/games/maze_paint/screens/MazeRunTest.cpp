// The maze game played from the hub by scripts, as a player would: the
// whole program headless, its store and journals read afterwards.
#include "tests/app/ProgramRunFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>

#include <sqlite3.h>

namespace {

namespace fs = std::filesystem;

// Level 1 is the ring: a drag to the right, then up, left and down.
constexpr const char* WIN_LEVEL_ONE = "click PlayObrintBallp\nwait 1\ndrag 270 500 430 500 0.2\nwait 0.6\n"
                                      "key UpArrow\nwait 0.6\nkey LeftArrow\nwait 0.6\nkey DownArrow\nwait 1\n";

// A test hands a script to Run under a name, and the journals are read by that name once the run
// has ended. The stored settings are read from the file the program leaves behind.
struct MazeRunTest : ProgramRunFixture {
    MazeRunTest() : ProgramRunFixture("mazerun") { defaults.log = true; }

    int Pulses(const std::string& run, int constant) const {
        return CountWhere(run, "android", [&](const nlohmann::json& line) {
            return line["call"] == "performHapticFeedback" && line["constant"] == constant;
        });
    }
    // Writes into the program's settings file between two runs. The statement only inserts a row
    // and makes no table, so a run that creates the file has to come first.
    void StoreInt(const std::string& key, int value) {
        sqlite3* db = nullptr;
        sqlite3_open(SettingsFile().c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?, 'int', ?)", -1, &stmt,
                           nullptr);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the key, so the binding does not
        // depend on the string's lifetime.
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt, 2, value);
        sqlite3_step(stmt);
        // The statement must be finalized before the close, as sqlite3_close refuses a connection
        // that still has one open.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
};

TEST_F(MazeRunTest, WinSkipAndLeave) {
    ASSERT_EQ(Run("play", std::string("wait 7\n") + WIN_LEVEL_ONE +
                              "click Victory\nwait 1\nclick Skip\nframes 2\nads reward\nads close\nwait 1.5\n"
                              "screenshot " +
                              (dir / "won.png").string() + "\nclick Back\nwait 4\ntap 270 300\nwait 1\nquit\n"),
              0)
        << errors;
    // Two wins from index 0: one by painting, one by the reward after Skip.
    EXPECT_EQ(Stored("CurrentLevel"), "2");
    EXPECT_EQ(Stored("StoredThemeId"), "classic");
    auto scenes = Scenes("play");
    // One load on entering and one after the press on Victory. The skipped level is left by Back
    // without that press, so there is no third.
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "_GameScene"), 2);
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(*(scenes.end() - 2), "LoadingBackMM");
    EXPECT_EQ(scenes.back(), "MainMenuGame");
    EXPECT_EQ(Pulses("play", 0), 2); // the two wins' heavy pulses
    // The ring takes four slides: right, up, left and down.
    EXPECT_GE(Pulses("play", 1), 4); // a light one per slide
    EXPECT_EQ(AdsShown("play", "rewarded"), 1);
    EXPECT_TRUE(fs::exists(dir / "won.png"));
}

TEST_F(MazeRunTest, SkipAtTheNinthLevelAsksForAReview) {
    // This run is there to create the settings file, which StoreInt then changes.
    ASSERT_EQ(Run("first", "wait 7\nquit\n"), 0) << errors;
    StoreInt("CurrentLevel", 9);
    // Begins after the first run, so the request found below must come from the second.
    engine::LogCapture log;
    ASSERT_EQ(
        Run("skip",
            "wait 7\nads close\nframes 2\nclick PlayObrintBallp\nwait 1\nclick Skip\nframes 2\nads reward\nads close\n"
            "wait 1\nquit\n"),
        0)
        << errors;
    EXPECT_EQ(Stored("CurrentLevel"), "10");
    EXPECT_EQ(Stored("StoredThemeId"), "disco");
    EXPECT_TRUE(log.Contains("Request review"));
}

TEST_F(MazeRunTest, NoHeavyPulseWithVibrationOff) {
    // The winning script opens with the click and the wait that this script has already done
    // before the settings. They are cut off by their length, so the game is not entered twice.
    ASSERT_EQ(
        Run("quiet", std::string("wait 7\nclick PlayObrintBallp\nwait 1\nclick Settings\nwait 0.5\n"
                                 "click VibroToggle\nwait 0.1\nclick SettingsClose\nwait 0.5\n") +
                         std::string(WIN_LEVEL_ONE).substr(std::string("click PlayObrintBallp\nwait 1\n").size()) +
                         "quit\n"),
        0)
        << errors;
    EXPECT_EQ(Stored("IsVibroOn"), "0");
    // The level was won all the same, so the missing heavy pulse is due to the switch.
    EXPECT_EQ(Stored("CurrentLevel"), "1");
    EXPECT_EQ(Pulses("quiet", 0), 0);
}

} // namespace
