#pragma once
// The bottle game's save record: one compact JSON document under one stored
// key, loaded or created on first use and kept for the whole process.
// Whoever changes it saves it.
#include "games/bottle_flip/core/BottleTypes.h"

#include "engine/core/Event.h"
#include "engine/core/LocalDateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bottle_flip {

class GameData {
public:
    static const std::string version;   // "001"
    static const std::string blockName; // "GameData_save_v001"
    // Where an unreadable document is kept before the new record replaces it.
    static const std::string brokenBlockName; // "GameData_save_v001.broken"

    // The record; the first call loads or creates it.
    static GameData& Instance();
    // Drops the process's record so the next Instance() reads the store again
    // (a fresh process, for tests).
    static void ForgetInstance();

    GameData();

    // Stored members, in the document's order.
    int Gems = 0;
    int CurrentLevel = 0;
    int GamesPlayed = 0;
    engine::LocalDateTime LastDailyActivity;
    bool isDailyUpdateNeeded = true;
    int OfflineLevel = 1;
    int LastMaxReward = 0;
    bool ConsentDialogShown = false;
    bool AnalyticsConsent = false;
    bool AdvertisingConsent = false;
    TestGroupDimension TestGroup = TestGroupDimension::NoGroup;
    bool vibroIsOn = true;
    std::vector<BottleStateData> bottlesStates;

    bool SoundIsOn() const { return soundIsOn; }
    void SetSoundIsOn(bool value);
    EBottleType CurrentBottle() const { return currentBottle; }
    void SetCurrentBottle(EBottleType value);
    bool AlternateCameraModeEnabled() const { return alternateCameraModeEnabled; }
    void SetAlternateCameraModeEnabled(bool value);

    void Save();
    void AddGems(int amountToAdd);
    bool DeductGems(int amountToDeduct);

    BottleStateData* GetBottleStateData(EBottleType type);
    bool IsBottleUnlocked(EBottleType type) const;
    void SetIsUnlockedBottle(EBottleType type, bool isUnlocked);
    int IncreaseShowedAdsBottle(EBottleType type);

    // The document text (what Save writes).
    std::string ToJson() const;

    // Not stored.
    engine::Event<> OnSoundStateChanged;
    engine::Event<> OnCurrentBottleChanged;
    engine::Event<int> OnAddGems;
    engine::Event<int> OnDeductGems;
    engine::Event<int> OnChangeGems;
    engine::Event<bool> OnAlternateCameraModeChanged;

    // Reads a stored document; the result of LoadOrCreate before step 5.
    // Exposed for the content of the record's tests.
    static std::unique_ptr<GameData> LoadOrCreate();

private:
    void CreateBottleStates();
    void CompleteBottleStates();
    void Reset();
    friend struct GameDataJson;

    bool soundIsOn = true;
    EBottleType currentBottle = EBottleType::BottleDefault;
    bool alternateCameraModeEnabled = false;
};

} // namespace bottle_flip
