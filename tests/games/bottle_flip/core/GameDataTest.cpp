// The save record as stored: a fresh document, old, broken and null ones,
// gem operations and their events.
#include "games/bottle_flip/core/GameData.h"

#include "engine/core/Engine.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using bottle_flip::EBottleType;
using bottle_flip::GameData;

// Runs the save record against an in-memory store and checks both the object's fields and the JSON
// text stored under blockName. GameData keeps one instance, so stored text is read only when
// Instance() is called after ForgetInstance(); Load bundles these steps. The instance is dropped
// before and after each test, so no record carries over into another store.
struct GameDataTest : ::testing::Test {
    engine::Engine engine;
    engine::LogCapture log;

    GameDataTest() {
        engine::LogSettings::SetForced(true);
        // The clock stands still, so a date taken later in a test equals the one the record took
        // when it was created.
        engine.SetWallClock([] { return 1564654830.1234567; });
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        GameData::ForgetInstance();
    }
    ~GameDataTest() override { GameData::ForgetInstance(); }

    static std::string Stored() { return engine::PlayerPrefs::GetString(GameData::blockName); }
    static GameData& Load(const std::string& document) {
        // The text must be in the store before Instance() runs, since that call reads it and may
        // write a new document over it.
        engine::PlayerPrefs::SetString(GameData::blockName, document);
        GameData::ForgetInstance();
        return GameData::Instance();
    }
    static std::string States(int count, bool unlocked = false) {
        std::string s;
        // Entry i has bottle type i, and a comma goes before each entry but the first. Key order
        // and the lack of spaces matter, because one test compares the result with the stored text
        // character by character.
        for (int i = 0; i < count; ++i)
            s += std::string(i ? "," : "") + "{\"bottleType\":" + std::to_string(i) +
                 ",\"isUnlocked\":" + (unlocked ? "true" : "false") + ",\"adsShowed\":0}";
        return s;
    }
};

TEST_F(GameDataTest, AFreshInstallWritesTheWholeDocumentAtFirstUse) {
    EXPECT_EQ(GameData::blockName, "GameData_save_v001");
    GameData& data = GameData::Instance();
    // Formatted at run time because the text depends on the machine's time zone. The first use of
    // the record above has already stored the same date.
    const std::string date = engine::LocalDateTime::Now().ToIso8601();
    // Compared as text, not as parsed JSON, so the order of the keys is checked too. All 27
    // bottles are still locked in this first document.
    EXPECT_EQ(Stored(), "{\"Gems\":0,\"CurrentLevel\":0,\"GamesPlayed\":0,\"LastDailyActivity\":\"" + date +
                            "\",\"isDailyUpdateNeeded\":true,\"OfflineLevel\":1,\"LastMaxReward\":0,"
                            "\"ConsentDialogShown\":false,\"AnalyticsConsent\":false,\"AdvertisingConsent\":false,"
                            "\"TestGroup\":0,\"vibroIsOn\":true,\"bottlesStates\":[" +
                            States(27) +
                            "],\"SoundIsOn\":true,\"CurrentBottle\":0,\"AlternateCameraModeEnabled\":false}");
    // The special bottles are unlocked in memory and stored by the next save.
    for (EBottleType special : {EBottleType::BottleSpecial1, EBottleType::BottleSpecial2, EBottleType::BottleSpecial3})
        EXPECT_TRUE(data.IsBottleUnlocked(special));
    data.Save();
    const auto stored = nlohmann::json::parse(Stored());
    // Index 22 is a special bottle and 21 an ordinary one, so the pair marks where the special
    // types begin.
    EXPECT_TRUE(stored["bottlesStates"][22]["isUnlocked"].get<bool>());
    EXPECT_FALSE(stored["bottlesStates"][21]["isUnlocked"].get<bool>());
}

TEST_F(GameDataTest, AnOldDocumentGainsTheNewBottleTypesAtItsEnd) {
    // 25 entries cover types 0 to 24, so two of the 27 are missing. They are appended locked,
    // while the unlocked ones stay as stored. The unknown key does not disturb the reading.
    GameData& data = Load("{\"Gems\":12,\"CurrentLevel\":3,\"bottlesStates\":[" + States(25, true) +
                          "],\"CurrentBottle\":5,\"SoundIsOn\":false,\"Unknown\":[1,2]}");
    EXPECT_EQ(data.Gems, 12);
    EXPECT_EQ(data.CurrentLevel, 3);
    EXPECT_EQ(data.CurrentBottle(), EBottleType::Bottle5);
    EXPECT_FALSE(data.SoundIsOn());
    EXPECT_TRUE(data.vibroIsOn); // missing: the new record's value
    ASSERT_EQ(data.bottlesStates.size(), 27u);
    // Bottle22 has index 25, not 22: the three special types were numbered before it. New types go
    // at the end, so stored numbers keep their meaning.
    EXPECT_EQ(data.bottlesStates[25].bottleType, EBottleType::Bottle22);
    EXPECT_EQ(data.bottlesStates[26].bottleType, EBottleType::Bottle23);
    EXPECT_FALSE(data.bottlesStates[26].isUnlocked);
    EXPECT_TRUE(data.bottlesStates[3].isUnlocked);
}

TEST_F(GameDataTest, UnreadableAndNullDocuments) {
    struct Case {
        const char* document;
        bool keptAsBroken;
    };
    // Text that does not parse, and valid JSON that is not an object, are copied to
    // brokenBlockName. "null" and empty text count as no record: a new one starts and nothing is
    // kept.
    for (Case c : {Case{"not json {", true}, Case{"[1,2,3]", true}, Case{"null", false}, Case{"", false}}) {
        // The rows share one store. Without this, the copy kept from the second row would still be
        // there in the "null" row and fail it.
        engine::PlayerPrefs::DeleteKey(GameData::brokenBlockName);
        GameData& data = Load(c.document);
        EXPECT_EQ(data.Gems, 0) << c.document;
        EXPECT_EQ(data.CurrentLevel, 0) << c.document;
        EXPECT_EQ(data.bottlesStates.size(), 27u) << c.document;
        // The new record has already replaced the bad text under blockName, so the copy is the
        // only place where that text survives.
        EXPECT_EQ(nlohmann::json::parse(Stored())["OfflineLevel"], 1) << c.document;
        EXPECT_EQ(engine::PlayerPrefs::HasKey(GameData::brokenBlockName), c.keptAsBroken) << c.document;
        if (c.keptAsBroken) {
            EXPECT_EQ(engine::PlayerPrefs::GetString(GameData::brokenBlockName), c.document);
        }
    }
}

TEST_F(GameDataTest, TheDateIsReadBack) {
    GameData& data = Load("{\"Gems\":1,\"LastDailyActivity\":\"2019-08-01T10:20:30.1234567+02:00\"}");
    // The offset and all seven decimals come back unchanged; the date is not converted to the
    // machine's own zone.
    EXPECT_EQ(data.LastDailyActivity.ToIso8601(), "2019-08-01T10:20:30.1234567+02:00");
}

TEST_F(GameDataTest, GemsAreAddedAndSpentWithTheirEvents) {
    GameData& data = GameData::Instance();
    std::vector<std::string> events;
    auto a = data.OnAddGems.Subscribe([&](int n) { events.push_back("add " + std::to_string(n)); });
    auto d = data.OnDeductGems.Subscribe([&](int n) { events.push_back("deduct " + std::to_string(n)); });
    auto c = data.OnChangeGems.Subscribe([&](int n) { events.push_back("change " + std::to_string(n)); });
    // Zero and negative amounts must neither write to the store nor raise an event.
    const std::string before = Stored();
    data.AddGems(0);
    data.AddGems(-5);
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(events.empty());
    data.AddGems(9);
    // With 9 gems, taking 10 is refused whole rather than down to 0. Taking -3 is refused too, as
    // it would otherwise add gems.
    EXPECT_FALSE(data.DeductGems(10));
    EXPECT_FALSE(data.DeductGems(-3));
    EXPECT_EQ(data.Gems, 9);
    data.AddGems(1);
    EXPECT_TRUE(data.DeductGems(10));
    EXPECT_EQ(data.Gems, 0);
    // Add and deduct events carry the amount, change events the new total, and the amount comes
    // first: 9 + 1 gives "add 1", then "change 10". The two refused deductions left nothing in the
    // list.
    EXPECT_EQ(events, (std::vector<std::string>{"add 9", "change 9", "add 1", "change 10", "deduct 10", "change 0"}));
    EXPECT_EQ(nlohmann::json::parse(Stored())["Gems"], 0);
}

TEST_F(GameDataTest, GemsAddedToAStoredCountNearTheTopStopThere) {
    GameData& data = Load("{\"Gems\":2147483600}");
    // 2147483600 + 100 would pass the largest 32-bit int, 2147483647, by 53. The sum stops at that
    // limit instead of wrapping to a negative count, and taking 1000 then leaves 2147482647.
    data.AddGems(100);
    EXPECT_EQ(data.Gems, 2147483647);
    EXPECT_EQ(nlohmann::json::parse(Stored())["Gems"], 2147483647);
    EXPECT_TRUE(data.DeductGems(1000));
    EXPECT_EQ(data.Gems, 2147482647);
}

TEST_F(GameDataTest, BottleStateLookups) {
    GameData& data = GameData::Instance();
    EXPECT_EQ(data.IncreaseShowedAdsBottle(EBottleType::Bottle12), 1);
    EXPECT_EQ(data.IncreaseShowedAdsBottle(EBottleType::Bottle12), 2);
    // Drops the last entry, Bottle23, so that the lookups meet a type without a state. They answer
    // null, false and 0 and do not add the entry.
    data.bottlesStates.pop_back();
    EXPECT_EQ(data.GetBottleStateData(EBottleType::Bottle23), nullptr);
    EXPECT_FALSE(data.IsBottleUnlocked(EBottleType::Bottle23));
    EXPECT_EQ(data.IncreaseShowedAdsBottle(EBottleType::Bottle23), 0);
    // Unlike the lookups, this setter creates the missing entry, so the unlock is not lost.
    data.SetIsUnlockedBottle(EBottleType::Bottle23, true);
    EXPECT_TRUE(data.IsBottleUnlocked(EBottleType::Bottle23));
    int changed = 0;
    auto s = data.OnCurrentBottleChanged.Subscribe([&] { ++changed; });
    data.SetCurrentBottle(EBottleType::Bottle3);
    EXPECT_EQ(changed, 1);
}

} // namespace
