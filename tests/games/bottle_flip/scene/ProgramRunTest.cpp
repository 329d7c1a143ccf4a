// The bottle game played from the hub by scripts, as a player would: the
// whole program headless, its store and journals read afterwards.
#include "tests/app/ProgramRunFixture.h"
#include "tests/games/bottle_flip/scene/BottleBot.h"

#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/RoomsData.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

// Plays the game from the hub with text scripts and judges each run by its result, the stored
// record, the log, the list of scenes and the screenshots. Launch drops the loaded game data
// before Run, and launches within one test share a store, so a second launch shows what was really
// saved. A first launch enters the game with OPEN; later ones must close the splash ad before they
// click. WinLevelZero works out its whole script before the program starts, from the room layouts
// and the bot's flight plans.
constexpr const char* OPEN = "wait 7\nclick PlayBootle\nwait 1.5\n";

struct BottleRunTest : ProgramRunFixture {
    BottleRunTest() : ProgramRunFixture("bottlerun") { defaults.log = true; }

    // Each run is a launch of its own: the record is read from the store again.
    int Launch(const std::string& name, const std::string& script) {
        // Runs share the test's process, so the instance left by an earlier run would otherwise
        // still be in memory and hide what the store holds.
        bottle_flip::GameData::ForgetInstance();
        return Run(name, script);
    }

    // Stored gives the text "absent" for a name with no file. That is not JSON, so a record that
    // was never written makes parse throw and the test fail.
    nlohmann::json Record() const { return nlohmann::json::parse(Stored("GameData_save_v001")); }

    // Level 0 played by the bot's plan: the Play button is the first kick,
    // Space every other one.
    static std::string WinLevelZero() {
        const auto rooms = bottle_flip::RoomsCatalogue::Load();
        const bottle_flip::RoomLayout& hall = rooms->levels[0];
        // The level is laid out as an empty room, the level's room and another empty one, so the
        // tops are gathered in that same order.
        const auto tops = bottle_bot::TopsOf({&rooms->empty, &hall, &rooms->empty});
        // The spawn point is measured from its own room, so the length of the empty room before it
        // is added.
        float x = rooms->empty.length + hall.spawn.x;
        std::string script;
        bool first = true;
        for (int step = 0; step < 12; ++step) {
            const int under = bottle_bot::TopUnder(tops, x);
            // Held at the last top: with five tops and the bottle on index 4, next stays 4 instead
            // of running past the end.
            const std::size_t next = std::min(static_cast<std::size_t>(under + 1), tops.size() - 1);
            const auto plan = bottle_bot::PlanFlight(x, tops[static_cast<std::size_t>(under)], tops[next]);
            script += first ? "click PlayButton\n" : "key Space\n";
            first = false;
            // A double kick is pressed in mid-flight. The wait is one frame shorter than the
            // plan's number, so a second kick at frame 20 is written as 19 frames and then the
            // key.
            if (plan.kind == bottle_bot::Plan::Double)
                script += "frames " + std::to_string(plan.secondKickFrame - 1) + "\nkey Space\n";
            // Leaves time for the flight to end and the bottle to rest before the next kick.
            script += "frames 120\n";
            // The next step starts from the planned landing, not a measured one, so an error in
            // one plan shifts all the kicks after it.
            x = plan.landingX;
        }
        return script;
    }
};

TEST_F(BottleRunTest, ALostLevelThenNoThanksTheMenuAndBackToTheHub) {
    engine::LogCapture log;
    // One kick from the start falls short of the next box.
    const std::string play = "click PlayButton\nwait 2\n";
    ASSERT_EQ(Launch("lose", std::string(OPEN) + play +
                                 "wait 1.5\nclick NoThanksButton\nwait 1\nclick GameOverView\nwait 1\nclick Back\n"
                                 "wait 4\ntap 270 300\nwait 1\nquit\n"),
              0)
        << errors;
    EXPECT_TRUE(log.Contains("[GPC] FInish... isWon:False"));
    EXPECT_TRUE(log.Contains("Bottle died"));
    // The end-of-game screen's press shows the menu again.
    int menus = 0;
    for (const auto& line : log.Lines())
        menus += line.text == "[GameManagerFSM] OnChange: MainMenu";
    // One line is for entering the game, the other for leaving the end screen.
    EXPECT_EQ(menus, 2);
    const auto scenes = Scenes("lose");
    ASSERT_GE(scenes.size(), 3u);
    // The game's scene is loaded once for the whole visit: going back to the menu after a loss
    // does not load it again.
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "SampleScene"), 1);
    EXPECT_EQ(scenes.back(), "MainMenuGame");
    const auto record = Record();
    EXPECT_EQ(record["GamesPlayed"], 1);
    // A lost level counts as a game played but moves neither the level nor the gems.
    EXPECT_EQ(record["CurrentLevel"], 0);
    EXPECT_EQ(record["Gems"], 0);
    for (int special : {22, 23, 24})
        EXPECT_TRUE(record["bottlesStates"][special]["isUnlocked"].get<bool>()) << special;
    EXPECT_EQ(Stored("GameData_save_v001.broken"), "absent");

    // A second launch keeps the record; the sound switch is stored.
    // Later launches open with the splash ad.
    ASSERT_EQ(Launch("again", "wait 7\nads close\nframes 2\nclick PlayBootle\nwait 1.5\nclick SettingsButton\nwait "
                              "0.6\nclick SoundButton\nwait 0.5\nquit\n"),
              0)
        << errors;
    const auto again = Record();
    // Opening the game and its settings starts no level, so the count stays at 1.
    EXPECT_EQ(again["GamesPlayed"], 1);
    EXPECT_FALSE(again["SoundIsOn"].get<bool>());
}

TEST_F(BottleRunTest, AWonLevelPaysAndAdvances) {
    engine::LogCapture log;
    // The menu over the level, then the bottle in its first flight.
    std::string win = WinLevelZero();
    // Only the first "frames 120" line, 11 characters with its line break, is split. 20 and 100
    // frames still add up to 120, so the later kicks keep their distance.
    win.replace(win.find("frames 120\n"), 11,
                "frames 20\nscreenshot " + (dir / "flight.png").string() + "\nframes 100\n");
    ASSERT_EQ(Launch("win", std::string(OPEN) + "screenshot " + (dir / "menu.png").string() + "\n" + win +
                                "wait 1\nclick GameOverView\nwait 1\nquit\n"),
              0)
        << errors;
    EXPECT_GT(std::filesystem::file_size(dir / "menu.png"), 1000u);
    EXPECT_GT(std::filesystem::file_size(dir / "flight.png"), 1000u);
    EXPECT_TRUE(log.Contains("Bottle was reached the finish point"));
    EXPECT_TRUE(log.Contains("[GPC] FInish... isWon:True"));
    const auto record = Record();
    EXPECT_EQ(record["GamesPlayed"], 1);
    EXPECT_EQ(record["CurrentLevel"], 1);
    // Paid at the rate of the level reached: level 1 still lies in the 75 band.
    EXPECT_EQ(record["Gems"], 75);
}

TEST_F(BottleRunTest, TheShopGivesTheGiftAndUnlocksAVideoBottleByTaps) {
    engine::LogCapture log;
    std::string script = std::string(OPEN) + "click ShopButton\nwait 0.5\nscreenshot " + (dir / "shop.png").string() +
                         "\nclick GiftButton\nwait 0.5\nclick ShopPageAds\n";
    // Four taps unlock the bottle but do not select it, which is why CurrentBottle is still 0
    // below.
    for (int tap = 0; tap < 4; ++tap)
        script += "click ShopItem12\n";
    script += "wait 0.2\nquit\n";
    ASSERT_EQ(Launch("shop", script), 0) << errors;
    EXPECT_GT(std::filesystem::file_size(dir / "shop.png"), 1000u);
    EXPECT_TRUE(log.Contains("[MainMenuUI::OnShopBtnClick]"));
    auto state = [](const nlohmann::json& record, int type) {
        for (const auto& entry : record["bottlesStates"])
            if (entry["bottleType"] == type)
                return entry;
        // A type that is not in the record gives a null value; reading its isUnlocked as a bool
        // then throws, so a missing entry fails the test too.
        return nlohmann::json();
    };
    const auto record = Record();
    EXPECT_EQ(record["Gems"], 100);
    EXPECT_TRUE(state(record, 12)["isUnlocked"].get<bool>());
    EXPECT_EQ(record["CurrentBottle"], 0);

    // The fifth tap chooses it; the gift is gone and the close button shows the menu again.
    ASSERT_EQ(Launch("shop2", "wait 7\nads close\nframes 2\nclick PlayBootle\nwait 1.5\n"
                              "click ShopButton\nwait 0.5\nclick ShopPageAds\n"
                              "click ShopItem12\nclick ShopCloseButton\nwait 0.5\n"
                              "click PlayButton\nwait 0.2\nquit\n"),
              0)
        << errors;
    const auto chosen = Record();
    EXPECT_EQ(chosen["CurrentBottle"], 12);
    EXPECT_EQ(chosen["Gems"], 100);
    // The log covers both launches, but only the second presses Play, and it can do so only if
    // closing the shop brought the menu back.
    EXPECT_TRUE(log.Contains("[GameManagerFSM] OnChange: GamePlay"));
}

TEST_F(BottleRunTest, ARewardedVideoAfterALossReturnsToPlay) {
    engine::LogCapture log;
    ASSERT_EQ(Launch("revive", std::string(OPEN) + "click PlayButton\nwait 3\nclick SecondChanceButton\nframes 2\n"
                                                   "ads reward\nads close\nwait 1\nquit\n"),
              0)
        << errors;
    int entered = 0;
    for (const auto& line : log.Lines())
        entered += line.text == "[GameManagerFSM] OnChange: GamePlay";
    // Once for the Play button and once for the revive; a reward that was ignored would leave 1.
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(AdsShown("revive", "rewarded"), 1);
}

} // namespace
