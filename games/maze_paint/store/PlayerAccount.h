#pragma once
// The maze game's stored progress and settings. "CurrentLevel" is shared
// with the taxi game: it is read once, when the account is made, and a won
// level writes the cached value plus one.
#include "engine/core/Saturating.h"
#include "games/maze_paint/store/BasePlayerAccount.h"
#include "games/maze_paint/store/StoredBoolValue.h"
#include "games/maze_paint/store/StoredIntValue.h"
#include "games/maze_paint/store/StoredStringValue.h"

#include <memory>

namespace maze_paint {

class PlayerAccount : public BasePlayerAccount<PlayerAccount> {
public:
    static constexpr const char* CLASS_NAME = "PlayerAccount";

    void Init() override;
    void Reset() override;

    StoredBoolValue& ThemesAttentionMarkerDisplay() { return *themesAttentionMarkerDisplay; }
    StoredIntValue& CurrentLevel() { return *currentLevel; }
    StoredIntValue& ActualGamePoints() { return *actualGamePoints; }
    StoredIntValue& BestGamePoints() { return *bestGamePoints; }
    StoredBoolValue& IsSfxOn() { return *isSfxOn; }
    StoredBoolValue& IsVibroOn() { return *isVibroOn; }
    StoredBoolValue& IsDarkModeOn() { return *isDarkModeOn; }
    StoredBoolValue& IsAndroidRated() { return *isAndroidRated; }
    StoredBoolValue& AppsflyerWaitLaunchPerformed() { return *appsflyerWaitLaunchPerformed; }
    StoredStringValue& StoredThemeId() { return *storedThemeId; }
    int CurrentLevelNumHuman() { return engine::SaturatingAdd(currentLevel->Value(), 1); }
    // The sound hook: it has no effect in this game.
    void UpdateSound();
    int SoundUpdates() const { return soundUpdates; }

private:
    std::unique_ptr<StoredBoolValue> themesAttentionMarkerDisplay;
    std::unique_ptr<StoredIntValue> currentLevel, actualGamePoints, bestGamePoints;
    std::unique_ptr<StoredBoolValue> isSfxOn, isVibroOn, isDarkModeOn, isAndroidRated, appsflyerWaitLaunchPerformed;
    std::unique_ptr<StoredStringValue> storedThemeId;
    engine::Subscription sfxSubscription;
    int soundUpdates = 0;
};

} // namespace maze_paint
