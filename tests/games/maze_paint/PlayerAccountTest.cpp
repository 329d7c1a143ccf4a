/*
 * Checks how saved values pass between a cache in memory and the preference store, first on single
 * values, then through the account and the world that plays the stored level. Once a value has
 * been read, a direct write to the store no longer reaches it, so tests that change a level in
 * mid-run go through the account. The last test checks the account's keys against the hub's
 * reserved ones.
 */
#include "MazeFixture.h"

#include "games/maze_paint/DataStorage.h"
#include "games/maze_paint/StoredBoolValue.h"
#include "games/maze_paint/StoredIntValue.h"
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
    // Setting the value already held neither notifies nor writes, so the key is still absent
    // afterwards.
    level.SetValue(0);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentLevel"));
    level.SetValue(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 3);
    PlayerPrefs::SetInt("CurrentLevel", 9); // another writer; the cache stays
    EXPECT_EQ(level.Value(), 3);
    // Going from the cached 3 to the default 0 counts as a change, and the write replaces the
    // other writer's 9.
    level.Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 0);
    EXPECT_EQ(changes, 2);

    // A stored 2 reads as false although the default is true: the default counts only while the
    // key is absent.
    PlayerPrefs::SetInt("IsVibroOn", 2);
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
    // These are moved off their defaults to give Reset something to undo. The fallbacks -1 and x
    // below tell a written default from a missing key.
    account.ThemesAttentionMarkerDisplay().SetValue(false);
    account.CurrentLevel().SetValue(4);
    account.IsDarkModeOn().SetValue(true);
    account.StoredThemeId().SetValue("worm");
    account.Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("IsDarkModeOn", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("StoredThemeId", "x"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("ThemesAttentionMarkerDisplayed", -1), 0); // kept
}

TEST_F(MazeFixture, TheTaxiGamesLevelIsTheMazesIndex) {
    StartGame(7);
    EXPECT_EQ(World().CurrentLevel(), 7);
    // The stored level is an index from 0, so index 7 is the level numbered 8.
    EXPECT_EQ(World().LevelInfo()->NumHuman, 8);
    // The taxi game writes in between; a win writes the cached value plus one.
    PlayerPrefs::SetInt("CurrentLevel", 30);
    World().WinGame();
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 8);
}

TEST_F(MazeFixture, AStoredLevelOutsideTheRangeIsClampedAndStoredBack) {
    struct Case {
        int stored, played;
    };
    // The top case is played at max - 1, where the index plus one still fits in an int.
    const int top = std::numeric_limits<int>::max();
    const Case cases[] = {{-3, 0}, {std::numeric_limits<int>::min(), 0}, {top, top - 1}};
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Account().CurrentLevel().SetValue(c.stored); // the account reads the store once a run
        engine.LoadSceneNow("_GameScene");
        engine.StepFrames(2);
        EXPECT_EQ(World().CurrentLevel(), c.played);
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), c.played);
        EXPECT_GT(World().LevelInfo()->NumHuman, 0);
        EXPECT_TRUE(log.Contains(engine::Str("Stored level ", c.stored, " is outside")));
        // A win moves on without wrapping.
        World().WinGame();
        // From 0 a win stores 1, but at the top index it stores the same index again.
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), c.played == 0 ? 1 : top - 1);
    }
}

} // namespace

namespace {

// A promotion record may not name a key the game stores.
TEST(MazeStoredKeysTest, EveryKeyTheAccountStoresIsTheSystems) {
    for (const char* key : {"CurrentLevel", "TotalScoreLevel", "BestGamePoints", "ThemesAttentionMarkerDisplayed",
                            "IsSfxOn", "IsVibroOn", "IsDarkModeOn", "IsAndroidRated", "AppsflyerWaitLaunchPerformed",
                            "StoredThemeId"})
        EXPECT_TRUE(hub::IsReservedKey(key)) << key;
}

} // namespace
