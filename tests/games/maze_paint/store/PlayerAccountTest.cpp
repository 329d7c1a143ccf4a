/*
 * Checks how the game's values pass between memory and PlayerPrefs. A stored value is read once
 * and then answered from its cache, and setting it writes and reports only a real change. The
 * account groups such values, and the world takes its level from there, so a test must set the
 * level through the account once it has been read. Dates, a fixed switch, reserved keys and the
 * sound hook are covered too.
 */
#include "games/maze_paint/MazeFixture.h"

#include "games/maze_paint/store/DataStorage.h"
#include "games/maze_paint/store/HardcodedBoolValue.h"
#include "games/maze_paint/store/StoredBoolValue.h"
#include "games/maze_paint/store/StoredDateTimeValue.h"
#include "games/maze_paint/store/StoredIntValue.h"
#include "hub/StoredKeys.h"

#include <limits>

namespace {

using namespace maze_paint;
using engine::PlayerPrefs;

TEST_F(MazeFixture, StoredValuesReadOnceAndWriteOnlyChanges) {
    DataStorage storage;
    StoredIntValue level("CurrentLevel", &storage, 0);
    EXPECT_EQ(level.Value(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentLevel")); // the default is not written
    int changes = 0;
    auto s = level.OnValueChangedEvent.Subscribe([&] { ++changes; });
    // Equal to the cached value, so nothing is reported and the key is still not created.
    level.SetValue(0);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentLevel"));
    level.SetValue(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 3);
    PlayerPrefs::SetInt("CurrentLevel", 9); // another writer; the cache stays
    EXPECT_EQ(level.Value(), 3);
    level.Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 0);
    // The two changes are the step to 3 and the reset to 0; the write by the other party was not
    // noticed.
    EXPECT_EQ(changes, 2);

    PlayerPrefs::SetInt("IsVibroOn", 2);
    // A stored 2 reads as false although the default is true: the default stands in for a missing
    // key and not for an odd value.
    EXPECT_FALSE(StoredBoolValue("IsVibroOn", &storage, true).Value());
    EXPECT_TRUE(StoredBoolValue("Absent", &storage, true).Value());
}

TEST_F(MazeFixture, AccountKeysDefaultsAndReset) {
    PlayerAccount& account = Account();
    EXPECT_EQ(account.gameObject()->name, "(singleton) PlayerAccount");
    EXPECT_TRUE(account.ThemesAttentionMarkerDisplay().Value());
    EXPECT_TRUE(account.IsVibroOn().Value());
    EXPECT_FALSE(account.IsSfxOn().Value());
    EXPECT_EQ(account.StoredThemeId().Value(), "");
    account.ThemesAttentionMarkerDisplay().SetValue(false);
    account.CurrentLevel().SetValue(4);
    account.IsDarkModeOn().SetValue(true);
    account.StoredThemeId().SetValue("worm");
    account.Reset();
    // The fallbacks of -1 and "x" show that the reset writes the defaults and does not delete the
    // keys.
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("IsDarkModeOn", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("StoredThemeId", "x"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("ThemesAttentionMarkerDisplayed", -1), 0); // kept
}

TEST_F(MazeFixture, TheTaxiGamesLevelIsTheMazesIndex) {
    StartGame(7);
    EXPECT_EQ(World().CurrentLevel(), 7);
    EXPECT_EQ(World().LevelInfo()->NumHuman, 8);
    // The taxi game writes in between; a win writes the cached value plus one.
    PlayerPrefs::SetInt("CurrentLevel", 30);
    World().WinGame();
    // The cached 7 plus 1 gives 8. Reading the store again would have given 31.
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 8);
}

TEST_F(MazeFixture, AStoredLevelOutsideTheRangeIsClampedAndStoredBack) {
    struct Case {
        int stored, played;
    };
    const int top = std::numeric_limits<int>::max();
    // Negative indexes are played as 0. The largest int is lowered by one, because the level's
    // number is the index plus one and would overflow: top - 1 still gives top.
    const Case cases[] = {{-3, 0}, {std::numeric_limits<int>::min(), 0}, {top, top - 1}};
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Set through the account, since a value written only to the store would be hidden by the
        // cache.
        Account().CurrentLevel().SetValue(c.stored); // the account reads the store once a run
        engine.LoadSceneNow("_GameScene");
        engine.StepFrames(2);
        EXPECT_EQ(World().CurrentLevel(), c.played);
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), c.played);
        EXPECT_GT(World().LevelInfo()->NumHuman, 0);
        EXPECT_TRUE(log.Contains(engine::Str("Stored level ", c.stored, " is outside")));
        // A win moves on without wrapping.
        World().WinGame();
        // From 0 a win leads to 1. From top - 1 the next index would be top, which is outside the
        // range, so the stored level stays where it is.
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), c.played == 0 ? 1 : top - 1);
    }
}

} // namespace

namespace {

// A promotion record may not name a key the game stores.
TEST(MazeStoredKeysTest, EveryKeyTheAccountStoresIsTheSystems) {
    // The list is written out by hand, so a key newly stored by the game has to be added here to
    // be covered.
    for (const char* key : {"CurrentLevel", "TotalScoreLevel", "BestGamePoints", "ThemesAttentionMarkerDisplayed",
                            "IsSfxOn", "IsVibroOn", "IsDarkModeOn", "IsAndroidRated", "AppsflyerWaitLaunchPerformed",
                            "StoredThemeId"})
        EXPECT_TRUE(hub::IsReservedKey(key)) << key;
}

TEST_F(MazeFixture, DatesAsTextAndAFixedSwitch) {
    using namespace std::chrono;
    DataStorage storage;
    const auto when = sys_days{year{2026} / 3 / 9} + hours{7} + minutes{5} + seconds{2};
    StoredDateTimeValue date("LastPlayed", &storage, sys_days{year{2000} / 1 / 1});
    EXPECT_FALSE(PlayerPrefs::HasKey("LastPlayed"));
    date.SetValue(when);
    EXPECT_EQ(PlayerPrefs::GetString("LastPlayed"), "2026-03-09 07:05:02");
    // A second object with the same key is needed, because the first would answer from its cache.
    // The text holds whole seconds, and so does the date, so both are equal.
    EXPECT_EQ(StoredDateTimeValue("LastPlayed", &storage, {}).Value(), when);
    PlayerPrefs::SetString("LastPlayed", "yesterday");
    // Text that is no date gives the default and a log line, and does not fail.
    EXPECT_EQ(StoredDateTimeValue("LastPlayed", &storage, when).Value(), when);
    EXPECT_TRUE(log.Contains("Stored date 'LastPlayed' is not a date (yesterday)"));

    HardcodedBoolValue fixed(true);
    // The call is accepted but changes nothing.
    fixed.SetValue(false);
    EXPECT_TRUE(fixed.Value());
}

TEST_F(MazeFixture, TheSoundHookRunsNextFrameAndOnEverySoundChange) {
    engine.RegisterScene("Account", [] {});
    engine.LoadSceneNow("Account");
    PlayerAccount& account = Account();
    // The account has just been created and the hook has not run yet; it runs with the frames that
    // follow.
    EXPECT_EQ(account.SoundUpdates(), 0);
    engine.StepFrames(2);
    EXPECT_EQ(account.SoundUpdates(), 1);
    account.IsSfxOn().SetValue(true);
    account.IsSfxOn().SetValue(true);
    // One run from the start and one from the first switch to true. The second SetValue changes
    // nothing, so the count is 2 and not 3.
    EXPECT_EQ(account.SoundUpdates(), 2);
}

} // namespace
