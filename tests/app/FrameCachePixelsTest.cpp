// The frame caches change no pixel: the same frames of the hub, the maze in
// each theme, the snake in play and the solitaire with a card in flight,
// drawn once through the caches and once with them turned off.
#include "tests/app/ProgramRunFixture.h"

#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sqlite3.h>

namespace {

namespace fs = std::filesystem;

struct FrameCachePixelsTest : ProgramRunFixture {
    FrameCachePixelsTest() : ProgramRunFixture("cachepixels") { defaults.seed = 3; }
    ~FrameCachePixelsTest() override { engine::SetFrameCachesEnabled(true); }

    void Store(const std::string& key, const std::string& kind, const std::string& value) {
        sqlite3* db = nullptr;
        sqlite3_open(SettingsFile().c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?, ?, ?)", -1, &stmt,
                           nullptr);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, kind.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 3, value.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }

    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Runs `script` (with "SHOT" where screenshots go, numbered) from the
    // stored state as it is, with the caches on and then off, and requires
    // every screenshot to be the same.
    void ExpectSamePixels(const std::string& name, std::string script, int shots) {
        SCOPED_TRACE(name);
        const fs::path data = dir / "data", kept = dir / (name + "-data");
        fs::copy(data, kept, fs::copy_options::recursive);
        for (const bool caches : {true, false}) {
            std::string run = script;
            for (int shot = 0; shot < shots; ++shot) {
                const std::size_t at = run.find("SHOT");
                ASSERT_NE(at, std::string::npos);
                run.replace(at, 4, (dir / (name + std::to_string(shot) + (caches ? "-on" : "-off") + ".png")).string());
            }
            fs::remove_all(data);
            fs::copy(kept, data, fs::copy_options::recursive);
            engine::SetFrameCachesEnabled(caches);
            ASSERT_EQ(Run(name + (caches ? "-on" : "-off"), run), 0) << errors;
        }
        engine::SetFrameCachesEnabled(true);
        for (int shot = 0; shot < shots; ++shot) {
            const std::string on = Bytes(dir / (name + std::to_string(shot) + "-on.png"));
            const std::string off = Bytes(dir / (name + std::to_string(shot) + "-off.png"));
            ASSERT_FALSE(on.empty()) << "shot " << shot;
            EXPECT_TRUE(on == off) << "shot " << shot << " differs";
        }
    }
};

TEST_F(FrameCachePixelsTest, TheHubAndEachGameLookTheSameWithoutTheCaches) {
    ASSERT_EQ(Run("first", "wait 7\nquit\n"), 0) << errors;
    const std::string open = "wait 7\nads close\nframes 2\n";
    struct Case {
        std::string name;
        // Stored before the run (a maze level and theme), when not empty.
        std::string theme;
        std::string script;
        int shots;
    };
    std::vector<Case> cases{
        {"hub", "", open + "screenshot SHOT\ntap 270 300\nframes 3\nscreenshot SHOT\nquit\n", 2},
        // A hidden popup shown, closed and shown again, its buttons tinted
        // under the pointer.
        {"hub-popup", "",
         open + "click InstallReward\nframes 2\nscreenshot SHOT\ntap 270 708\nframes 2\nscreenshot SHOT\n"
                "click InstallReward\nframes 2\nscreenshot SHOT\nquit\n",
         3},
        {"snake", "",
         open + "click PlaySnake\nwait 1\ntap 300 650\nwait 1\nscreenshot SHOT\n"
                "drag 300 650 200 650 0.3\nwait 1\nscreenshot SHOT\nquit\n",
         2},
        // A card dragged off its pile and let go flies back; then the clock
        // and the table settle again.
        {"solitaire", "",
         open + "click PlaySolite\nwait 1.5\nclick Classic\nwait 2\nscreenshot SHOT\n"
                "drag 41 210 300 600 0.5\nframes 3\nscreenshot SHOT\nwait 1.5\nscreenshot SHOT\nquit\n",
         3},
    };
    // Level 49 in each theme: at rest, and with the ball sliding over tiles it paints.
    for (const char* theme : {"classic", "disco", "worm"})
        cases.push_back({std::string("maze-") + theme, theme,
                         open + "click PlayObrintBallp\nwait 1\nscreenshot SHOT\nkey UpArrow\nwait 0.6\n"
                                "screenshot SHOT\nkey RightArrow\nwait 0.6\nscreenshot SHOT\nquit\n",
                         3});
    for (const Case& c : cases) {
        if (!c.theme.empty()) {
            Store("CurrentLevel", "int", "49");
            Store("StoredThemeId", "string", c.theme);
        }
        ExpectSamePixels(c.name, c.script, c.shots);
    }
}

} // namespace
