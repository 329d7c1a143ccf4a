/*
 * Keeps the player's record as one JSON string in PlayerPrefs and hands out a single copy of it in
 * memory. Instance builds that copy on first use through LoadOrCreate, which reads, completes or
 * replaces the stored text, while GameDataJson maps members to keys in both directions. Gem
 * changes save themselves before raising their events. The property setters and the bottle state
 * methods change memory only, so their effect reaches the store with the next Save.
 */
#include "games/bottle_flip/core/GameData.h"

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/lib/JsonUtility.h"
#include "engine/store/PlayerPrefs.h"

#include <nlohmann/json.hpp>

namespace bottle_flip {

// These three are built from one another and must stay in this order, since statics in one source
// file are initialised top to bottom. The version is part of the key, so changing it means
// existing records are no longer found and players start anew.
const std::string GameData::version = "001";
const std::string GameData::blockName = "GameData_save_v" + GameData::version;
const std::string GameData::brokenBlockName = GameData::blockName + ".broken";

namespace {
// The one holder of the record, shared by Instance and ForgetInstance. An empty pointer means it
// is not loaded yet.
std::unique_ptr<GameData>& Slot() {
    static std::unique_ptr<GameData> instance;
    return instance;
}
} // namespace

// The key spellings are the save format. Write and Read must agree on them, and a renamed key no
// longer finds the value in existing records.
struct GameDataJson {
    static void Write(nlohmann::ordered_json& j, const GameData& d) {
        j["Gems"] = d.Gems;
        j["CurrentLevel"] = d.CurrentLevel;
        j["GamesPlayed"] = d.GamesPlayed;
        j["LastDailyActivity"] = d.LastDailyActivity.ToIso8601();
        j["isDailyUpdateNeeded"] = d.isDailyUpdateNeeded;
        j["OfflineLevel"] = d.OfflineLevel;
        j["LastMaxReward"] = d.LastMaxReward;
        j["ConsentDialogShown"] = d.ConsentDialogShown;
        j["AnalyticsConsent"] = d.AnalyticsConsent;
        j["AdvertisingConsent"] = d.AdvertisingConsent;
        // Enums are stored as numbers, so renumbering TestGroupDimension would change the meaning
        // of existing records.
        j["TestGroup"] = static_cast<int>(d.TestGroup);
        j["vibroIsOn"] = d.vibroIsOn;
        nlohmann::ordered_json states = nlohmann::ordered_json::array();
        for (const BottleStateData& s : d.bottlesStates) {
            nlohmann::ordered_json e;
            e["bottleType"] = static_cast<int>(s.bottleType);
            e["isUnlocked"] = s.isUnlocked;
            e["adsShowed"] = s.adsShowed;
            states.push_back(std::move(e));
        }
        j["bottlesStates"] = std::move(states);
        j["SoundIsOn"] = d.soundIsOn;
        j["CurrentBottle"] = static_cast<int>(d.currentBottle);
        j["AlternateCameraModeEnabled"] = d.alternateCameraModeEnabled;
    }

    static void Read(const nlohmann::ordered_json& j, GameData& d) {
        // Text such as 5 or [] is valid JSON but no record. Throwing here stops the read before a
        // member is touched.
        if (!j.is_object())
            throw nlohmann::json::type_error::create(302, "the save record is not an object", &j);
        using engine::JsonUtility;
        JsonUtility::Read(j, "Gems", d.Gems);
        JsonUtility::Read(j, "CurrentLevel", d.CurrentLevel);
        JsonUtility::Read(j, "GamesPlayed", d.GamesPlayed);
        std::string date;
        JsonUtility::Read(j, "LastDailyActivity", date);
        // With an empty or unreadable date the member keeps what it had, which for a new record is
        // its creation time. One bad date does not cost the player the rest of the save.
        if (!date.empty()) {
            if (auto moment = engine::LocalDateTime::ParseIso8601(date))
                d.LastDailyActivity = *moment;
            else
                engine::LogWarning(engine::Str("GameData: unreadable LastDailyActivity '", date, "' ignored"));
        }
        JsonUtility::Read(j, "isDailyUpdateNeeded", d.isDailyUpdateNeeded);
        JsonUtility::Read(j, "OfflineLevel", d.OfflineLevel);
        JsonUtility::Read(j, "LastMaxReward", d.LastMaxReward);
        JsonUtility::Read(j, "ConsentDialogShown", d.ConsentDialogShown);
        JsonUtility::Read(j, "AnalyticsConsent", d.AnalyticsConsent);
        JsonUtility::Read(j, "AdvertisingConsent", d.AdvertisingConsent);
        // Starts from the present value, so the cast back changes nothing if the read leaves the
        // number alone.
        int group = static_cast<int>(d.TestGroup);
        JsonUtility::Read(j, "TestGroup", group);
        d.TestGroup = static_cast<TestGroupDimension>(group);
        JsonUtility::Read(j, "vibroIsOn", d.vibroIsOn);
        auto states = j.find("bottlesStates");
        if (states != j.end() && states->is_array()) {
            // Cleared only once an array is known to be there, so the stored states replace the
            // present ones instead of being appended. Entries that are not objects are skipped and
            // the others kept.
            d.bottlesStates.clear();
            for (const auto& e : *states) {
                if (!e.is_object())
                    continue;
                BottleStateData s;
                int type = 0;
                JsonUtility::Read(e, "bottleType", type);
                s.bottleType = static_cast<EBottleType>(type);
                JsonUtility::Read(e, "isUnlocked", s.isUnlocked);
                JsonUtility::Read(e, "adsShowed", s.adsShowed);
                d.bottlesStates.push_back(s);
            }
        }
        // Through the setters, as the record's properties are read.
        bool sound = d.soundIsOn;
        JsonUtility::Read(j, "SoundIsOn", sound);
        d.SetSoundIsOn(sound);
        int bottle = static_cast<int>(d.currentBottle);
        JsonUtility::Read(j, "CurrentBottle", bottle);
        d.SetCurrentBottle(static_cast<EBottleType>(bottle));
        bool alternate = d.alternateCameraModeEnabled;
        JsonUtility::Read(j, "AlternateCameraModeEnabled", alternate);
        d.SetAlternateCameraModeEnabled(alternate);
    }
};

void to_json(nlohmann::ordered_json& j, const GameData& d) {
    GameDataJson::Write(j, d);
}
void from_json(const nlohmann::ordered_json& j, GameData& d) {
    GameDataJson::Read(j, d);
}

GameData::GameData() : LastDailyActivity(engine::LocalDateTime::Now()) {}

GameData& GameData::Instance() {
    std::unique_ptr<GameData>& slot = Slot();
    // The slot is filled only after LoadOrCreate returns. Code running inside the load must not
    // call Instance, or it would start a second load.
    if (!slot)
        slot = LoadOrCreate();
    return *slot;
}

// Drops the record without saving, so unsaved changes are lost and the next Instance call reads
// the store again. References obtained earlier dangle from here on.
void GameData::ForgetInstance() {
    Slot().reset();
}

std::unique_ptr<GameData> GameData::LoadOrCreate() {
    auto record = std::make_unique<GameData>();
    if (!engine::PlayerPrefs::HasKey(blockName)) {
        record->CreateBottleStates();
        record->Save();
    } else {
        const std::string text = engine::PlayerPrefs::GetString(blockName);
        std::string error;
        switch (engine::JsonUtility::TryFromJson(text, *record, &error)) {
        case engine::JsonReadResult::Read:
            // A record without states gets the full set. Otherwise only absent types are added,
            // which preserves the unlocks: a list holding types 0 to 24 gains 25 and 26, both
            // locked.
            if (record->bottlesStates.empty())
                record->CreateBottleStates();
            else
                record->CompleteBottleStates();
            break;
        case engine::JsonReadResult::Null:
            record->Reset();
            record->Save();
            break;
        case engine::JsonReadResult::Broken:
            engine::LogError(engine::Str("GameData: the stored record is unreadable (", error, "); kept under ",
                                         brokenBlockName, " and replaced by a new one"));
            // The text must be copied away before Save overwrites it under blockName. A fresh
            // object follows because the failed read may have filled some members already. There
            // is one such copy, so a later broken record replaces it.
            engine::PlayerPrefs::SetString(brokenBlockName, text);
            record = std::make_unique<GameData>();
            record->CreateBottleStates();
            record->Save();
            break;
        }
    }
    // The default bottle too, so a player who picks another can pick it again.
    for (EBottleType always : {EBottleType::BottleDefault, EBottleType::BottleSpecial1, EBottleType::BottleSpecial2,
                               EBottleType::BottleSpecial3})
        record->SetIsUnlockedBottle(always, true);
    // The unlocks above come after the saves and are repeated on each load, so they hold whatever
    // the stored record says.
    return record;
}

// Resets only what is listed; the current level, consents, sound and chosen bottle stay. It
// neither saves nor raises events, and it locks all bottles, so LoadOrCreate applies its standing
// unlocks afterwards.
void GameData::Reset() {
    Gems = 0;
    LastDailyActivity = engine::LocalDateTime::Now();
    isDailyUpdateNeeded = true;
    OfflineLevel = 1;
    CreateBottleStates();
}

void GameData::CreateBottleStates() {
    bottlesStates.clear();
    for (int i = 0; i < BOTTLE_TYPE_COUNT; ++i)
        bottlesStates.push_back({static_cast<EBottleType>(i), false, 0});
}

// Additions go to the end, so a state's position need not equal its type number. Look states up by
// type, not by index.
void GameData::CompleteBottleStates() {
    for (int i = 0; i < BOTTLE_TYPE_COUNT; ++i)
        if (!GetBottleStateData(static_cast<EBottleType>(i)))
            bottlesStates.push_back({static_cast<EBottleType>(i), false, 0});
}

std::string GameData::ToJson() const {
    return engine::JsonUtility::ToJson(*this);
}

void GameData::Save() {
    engine::PlayerPrefs::SetString(blockName, ToJson());
}

// Like the two setters after it, this raises its event on each call, even if the value is
// unchanged.
void GameData::SetSoundIsOn(bool value) {
    soundIsOn = value;
    OnSoundStateChanged.Raise();
}

void GameData::SetCurrentBottle(EBottleType value) {
    currentBottle = value;
    OnCurrentBottleChanged.Raise();
}

void GameData::SetAlternateCameraModeEnabled(bool value) {
    alternateCameraModeEnabled = value;
    OnAlternateCameraModeChanged.Raise(value);
}

void GameData::AddGems(int amountToAdd) {
    if (amountToAdd < 1)
        return;
    // A stored count near the top of the range stays at the top.
    Gems = engine::SaturatingAdd(Gems, amountToAdd);
    // Saved before the events, so handlers run with the new count already stored. If the sum hits
    // the limit, OnAddGems still reports the amount asked for, while OnChangeGems carries the real
    // total.
    Save();
    OnAddGems.Raise(amountToAdd);
    OnChangeGems.Raise(Gems);
}

bool GameData::DeductGems(int amountToDeduct) {
    if (amountToDeduct < 1)
        return false;
    // Spending everything is allowed: 100 of 100 leaves 0, while 101 is refused. A false result
    // means that nothing changed and no event was raised.
    if (amountToDeduct > Gems)
        return false;
    Gems -= amountToDeduct;
    Save();
    OnDeductGems.Raise(amountToDeduct);
    OnChangeGems.Raise(Gems);
    return true;
}

// The pointer leads into the vector and is good only until the list changes; SetIsUnlockedBottle,
// for one, may append and move the elements.
BottleStateData* GameData::GetBottleStateData(EBottleType type) {
    for (BottleStateData& s : bottlesStates)
        if (s.bottleType == type)
            return &s;
    return nullptr;
}

bool GameData::IsBottleUnlocked(EBottleType type) const {
    for (const BottleStateData& s : bottlesStates)
        if (s.bottleType == type)
            return s.isUnlocked;
    // A type without a state counts as locked.
    return false;
}

void GameData::SetIsUnlockedBottle(EBottleType type, bool isUnlocked) {
    if (BottleStateData* s = GetBottleStateData(type))
        s->isUnlocked = isUnlocked;
    else
        bottlesStates.push_back({type, isUnlocked, 0});
}

int GameData::IncreaseShowedAdsBottle(EBottleType type) {
    BottleStateData* s = GetBottleStateData(type);
    // Unlike SetIsUnlockedBottle, this adds no state for an absent type; it returns 0 and counts
    // nothing.
    if (!s)
        return 0;
    s->adsShowed = engine::SaturatingAdd(s->adsShowed, 1);
    return s->adsShowed;
}

} // namespace bottle_flip
