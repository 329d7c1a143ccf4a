#include "fuzz/targets/games/GameHarnesses.h"

#include "games/bottle_flip/core/GameData.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <string>
#include <type_traits>

namespace fuzz {
namespace {

using bottle_flip::BOTTLE_TYPE_COUNT;
using bottle_flip::BottleStateData;
using bottle_flip::EBottleType;
using bottle_flip::GameData;
using Json = nlohmann::ordered_json;
using engine::PlayerPrefs;

// What an earlier broken document left: only a newly broken one replaces it.
const std::string EARLIER_BROKEN = "{\"an earlier broken record\"";
const std::string UNREADABLE = "GameData: the stored record is unreadable (";

std::string Stored() {
    return PlayerPrefs::GetString(GameData::blockName);
}

void CheckBottleStates(GameData& record) {
    for (int i = 0; i < BOTTLE_TYPE_COUNT; ++i)
        Check(record.GetBottleStateData(static_cast<EBottleType>(i)) != nullptr, "every bottle has a state",
              engine::Str("bottle ", i));
    for (EBottleType always : {EBottleType::BottleDefault, EBottleType::BottleSpecial1, EBottleType::BottleSpecial2,
                               EBottleType::BottleSpecial3})
        Check(record.IsBottleUnlocked(always), "the default and the special bottles are unlocked");
}

// What the reader makes of the text: nothing to read, a JSON object, or
// anything else (broken).
enum class Shape { Null, Object, Broken };

Shape ShapeOf(const std::string& text, Json& document) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return Shape::Null;
    document = Json::parse(text, nullptr, false);
    if (document.is_discarded())
        return Shape::Broken;
    return document.is_null() ? Shape::Null : document.is_object() ? Shape::Object : Shape::Broken;
}

// A member the document holds with its own type is read as it is; one it
// lacks keeps the new record's value.
template <class F> void CheckMember(const Json& document, const char* key, const F& read, const F& fresh) {
    const auto it = document.find(key);
    if (it == document.end() || it->is_null()) {
        Check(read == fresh, "a missing member keeps the new record's value", key);
        return;
    }
    if constexpr (std::is_same_v<F, bool>) {
        if (it->is_boolean())
            Check(read == it->template get<bool>(), "a truth member is read as it is", key);
    } else {
        if (it->is_number_integer() && *it >= std::numeric_limits<int>::min() && *it <= std::numeric_limits<int>::max())
            Check(read == it->template get<int>(), "a whole-number member is read as it is", key);
    }
}

void CheckReadAsDocument(GameData& record, const Json& document) {
    const GameData fresh;
    CheckMember(document, "Gems", record.Gems, fresh.Gems);
    CheckMember(document, "CurrentLevel", record.CurrentLevel, fresh.CurrentLevel);
    CheckMember(document, "GamesPlayed", record.GamesPlayed, fresh.GamesPlayed);
    CheckMember(document, "OfflineLevel", record.OfflineLevel, fresh.OfflineLevel);
    CheckMember(document, "LastMaxReward", record.LastMaxReward, fresh.LastMaxReward);
    CheckMember(document, "isDailyUpdateNeeded", record.isDailyUpdateNeeded, fresh.isDailyUpdateNeeded);
    CheckMember(document, "ConsentDialogShown", record.ConsentDialogShown, fresh.ConsentDialogShown);
    CheckMember(document, "vibroIsOn", record.vibroIsOn, fresh.vibroIsOn);
    CheckMember(document, "SoundIsOn", record.SoundIsOn(), fresh.SoundIsOn());
    CheckMember(document, "TestGroup", static_cast<int>(record.TestGroup), static_cast<int>(fresh.TestGroup));
    CheckMember(document, "CurrentBottle", static_cast<int>(record.CurrentBottle()),
                static_cast<int>(fresh.CurrentBottle()));
}

} // namespace

// The stored save record is read and left as stored, or replaced by a new
// one: a broken document is kept under ".broken" with its log line, a `null`
// one gives a fresh record stored at once, and only a newly broken document
// replaces an earlier broken copy. Every bottle has a state, a record
// written back reads the same, and the counts read stay sound in use.
int FuzzBottleSaveRecord(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    engine::LogSettings::SetEnabled(true);
    std::unique_ptr<engine::Engine> own;
    if (!engine::Engine::Exists()) {
        own = std::make_unique<engine::Engine>();
        own->SetWallClock([] { return 1564654830.1234567; });
    }
    PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
    const std::string text(reinterpret_cast<const char*>(data), size);
    PlayerPrefs::SetString(GameData::blockName, text);
    PlayerPrefs::SetString(GameData::brokenBlockName, EARLIER_BROKEN);
    Check(Stored() == text, "the store keeps the document as written");

    Json document;
    const Shape shape = ShapeOf(text, document);
    std::unique_ptr<GameData> record;
    {
        engine::LogCapture log;
        record = GameData::LoadOrCreate();
        const bool logged = log.Contains(UNREADABLE);
        switch (shape) {
        case Shape::Object:
            CheckReadAsDocument(*record, document);
            Check(!logged && Stored() == text, "a record read is stored as it was");
            Check(PlayerPrefs::GetString(GameData::brokenBlockName) == EARLIER_BROKEN,
                  "a record read leaves the broken copy alone");
            break;
        case Shape::Null:
            Check(!logged && ShapeOf(Stored(), document) == Shape::Object,
                  "a null document is replaced by a new record at once");
            Check(PlayerPrefs::GetString(GameData::brokenBlockName) == EARLIER_BROKEN,
                  "a null document leaves the broken copy alone");
            break;
        case Shape::Broken:
            Check(logged && log.Contains("); kept under GameData_save_v001.broken and replaced by a new one"),
                  "a broken document is replaced with its log line");
            Check(PlayerPrefs::GetString(GameData::brokenBlockName) == text, "a broken document is kept under .broken");
            Check(ShapeOf(Stored(), document) == Shape::Object, "a broken document is replaced by a record");
            break;
        }
    }
    CheckBottleStates(*record);

    const std::string written = record->ToJson();
    PlayerPrefs::SetString(GameData::blockName, written);
    engine::LogCapture log;
    std::unique_ptr<GameData> again = GameData::LoadOrCreate();
    Check(log.Lines().empty(), "a record written back reads quietly", log.Lines().empty() ? "" : log.Lines()[0].text);
    Check(again->ToJson() == written, "a record written back reads the same", written + "\n" + again->ToJson());

    // What the game does with the counts read: a gift, a purchase, a video watched.
    const int gems = again->Gems;
    again->AddGems(100);
    Check(again->Gems >= gems, "a gift never takes gems away", engine::Str(gems, " -> ", again->Gems));
    const int afterGift = again->Gems;
    Check(again->DeductGems(1000) == (afterGift >= 1000), "a purchase is paid from the gems there are");
    for (int i = 0; i < BOTTLE_TYPE_COUNT; ++i) {
        const EBottleType type = static_cast<EBottleType>(i);
        const int watched = again->GetBottleStateData(type)->adsShowed;
        Check(again->IncreaseShowedAdsBottle(type) >= watched, "a video watched never lowers the count",
              engine::Str("bottle ", i));
    }
    return 0;
}

} // namespace fuzz
