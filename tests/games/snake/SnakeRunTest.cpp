// The snake game played from the hub by scripts, the whole program headless,
// its store, journals and log read afterwards.
#include "app/HeadlessRunner.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <sqlite3.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* OPEN = "wait 7\nclick PlaySnake\nwait 1\n";
// The continue panel's video button; during a play a tap there only steers.
constexpr const char* VIDEO_BUTTON = "tap 220 770\n";

struct SnakeRunTest : ::testing::Test {
    fs::path dir;
    std::string errors;
    engine::LogCapture log;
    SnakeRunTest() {
        char pattern[] = "/tmp/minigames-snakerun-XXXXXX";
        dir = mkdtemp(pattern);
    }
    ~SnakeRunTest() override { fs::remove_all(dir); }

    int Run(const std::string& name, const std::string& script) {
        fs::path file = dir / (name + ".txt");
        std::ofstream(file) << script;
        app::Options options;
        options.headless = true;
        options.log = true;
        options.seed = 3;
        options.scriptPath = file.string();
        options.dataDir = (dir / "data").string();
        options.journalDir = (dir / name).string();
        std::ostringstream err;
        app::HeadlessRunner runner(options, err);
        int status = runner.Run();
        errors = err.str();
        return status;
    }
    std::vector<nlohmann::json> Journal(const std::string& run, const std::string& name) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir / run / (name + ".jsonl"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    int Count(const std::string& run, const std::string& journal, const std::string& field, const std::string& value) {
        int n = 0;
        for (const auto& line : Journal(run, journal))
            n += line.contains(field) && line[field] == value ? 1 : 0;
        return n;
    }
    std::string Stored(const std::string& key) {
        sqlite3* db = nullptr;
        sqlite3_open((dir / "data" / "settings.sqlite3").c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string value = "absent";
        if (sqlite3_step(stmt) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return value;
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
    int shown = 0;
    for (const auto& line : Journal("idle", "ads"))
        shown += line["format"] == "interstitial" && line["action"] == "show" ? 1 : 0;
    EXPECT_GE(shown, 1);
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
    std::vector<std::string> scenes;
    for (const auto& line : Journal("taps", "scenes"))
        scenes.push_back(line["scene"]);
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
