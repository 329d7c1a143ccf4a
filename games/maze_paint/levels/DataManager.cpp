/*
 * Turns a level index into the map, field transform and colour scheme to play, and keeps track of
 * the chosen theme. GetLevelInfo gathers the level's parts, with the colours coming from whatever
 * CurrentTheme returns. The choice of theme is stored in the player's account as an id, which
 * CurrentTheme reads anew at each call, filling it in when it is empty and replacing it when it is
 * unknown.
 */
#include "games/maze_paint/levels/DataManager.h"

#include "games/maze_paint/levels/GameConfig.h"
#include "games/maze_paint/store/PlayerAccount.h"
#include "games/maze_paint/levels/WorldManager.h"

#include "engine/core/Log.h"
#include "engine/core/LogText.h"

#include <algorithm>

namespace maze_paint {
namespace {

// A map with empty text counts as no map, so callers have only null to test for.
std::shared_ptr<engine::TextAsset> MapOrNone(const std::shared_ptr<engine::TextAsset>& entry) {
    return entry && !entry->text().empty() ? entry : nullptr;
}

} // namespace

void DataManager::Init() {
    if (_inited)
        return;
    _inited = true;
    _gameConfig = GameConfig::GetInstance();
}

std::shared_ptr<CreluneLevelInfo> DataManager::GetLevelInfo(int levelNum) {
    Init();
    auto info = std::make_shared<CreluneLevelInfo>();
    info->SetNum(levelNum);
    // GetTMX also writes the transform into the info, so map and transform are picked together.
    info->TargetTMX = GetTMX(levelNum, info->fieldRotationParameter);
    info->TargetColorScheme = GetColorScheme(levelNum);
    return info;
}

std::shared_ptr<engine::TextAsset> DataManager::GetPredefinedLevel(int levelNum) const {
    // Pinned levels are numbered from 1, so index 4 matches targetLevel 5. An entry without a
    // usable map is passed over and the search goes on.
    for (const PredefinedLevel& level : predefinedLevels)
        if (level.targetLevel == levelNum + 1 && MapOrNone(level.textAsset))
            return level.textAsset;
    return nullptr;
}

std::shared_ptr<engine::TextAsset> DataManager::GetTMX(int i, EFieldRotation& fieldRotation) const {
    // Set before the early returns, so pinned and first levels are played as drawn.
    fieldRotation = EFieldRotation::_360;
    if (auto pinned = GetPredefinedLevel(i))
        return pinned;
    const int n = static_cast<int>(firstLevels.size());
    if (i < n)
        return MapOrNone(firstLevels[i]);
    const int count = static_cast<int>(loopLevels.size());
    if (count == 0) {
        engine::LogError(engine::Str("No loop levels for level index ", i, "; the level is generated"));
        return nullptr;
    }
    const int j = i - n;
    constexpr EFieldRotation PASSES[] = {EFieldRotation::_90, EFieldRotation::_180, EFieldRotation::_270,
                                         EFieldRotation::_360};
    // With 5 first levels and 10 loop levels, index 27 gives j = 22: pass 2, so _270, and loop map
    // 2. After four passes the cycle starts again.
    fieldRotation = PASSES[(j / count) % 4];
    return MapOrNone(loopLevels[j % count]);
}

std::shared_ptr<LevelColorScheme> DataManager::GetColorScheme(int i) {
    std::shared_ptr<ThemeData> theme = CurrentTheme();
    if (!theme || !theme->ColorSchemeManager)
        return nullptr;
    return theme->ColorSchemeManager->GetColorScheme(i);
}

int DataManager::GetScore(int i) const {
    if (targetScores.empty())
        return 0;
    // Indexes beyond the list take the last score and negative ones the first: with the default
    // list, 7 gives 50.
    return targetScores[std::clamp(i, 0, static_cast<int>(targetScores.size()) - 1)];
}

std::shared_ptr<ThemeData> DataManager::CurrentTheme() {
    PlayerAccount* account = PlayerAccount::GetOrCreateInstance();
    std::string id = account->StoredThemeId().Value();
    if (!id.empty() && !HasTheme(id) && !themes.empty() && themes.front()) {
        // Replaced by the theme shown in its place, so it is logged once and
        // not at every lookup.
        engine::LogError("Unknown stored theme id '" + engine::EscapeForLog(id, 64) + "'; theme " +
                         themes.front()->id + " is used");
        id = themes.front()->id;
        account->StoredThemeId().SetValue(id);
    }
    if (id.empty()) {
        // The default depends on the player's progress at the first lookup. Storing it keeps the
        // theme from changing once the player reaches level 2.
        std::shared_ptr<ThemeData> chosen =
            account->CurrentLevelNumHuman() < 2 ? newDefaultThemeData : originalThemeData;
        if (chosen) {
            id = chosen->id;
            account->StoredThemeId().SetValue(id);
        }
    }
    _currentTheme = GetThemeData(id);
    return _currentTheme;
}

bool DataManager::HasTheme(const std::string& id) const {
    return std::any_of(themes.begin(), themes.end(), [&](const auto& theme) { return theme && theme->id == id; });
}

// Falls back to the first theme for an empty or unknown id; the result is null when there are no
// themes or that first entry is null.
std::shared_ptr<ThemeData> DataManager::GetThemeData(const std::string& id) const {
    if (themes.empty())
        return nullptr;
    if (id.empty()) {
        engine::Log("Loading default theme");
        return themes.front();
    }
    for (const auto& theme : themes)
        if (theme && theme->id == id)
            return theme;
    engine::LogError("Missing theme with id = " + engine::EscapeForLog(id, 64));
    return themes.front();
}

void DataManager::LoadTheme(const std::shared_ptr<ThemeData>& selectedTheme) {
    if (!selectedTheme)
        return;
    // Stored before the scene is loaded again, since CurrentTheme goes by the stored id and would
    // otherwise return the old theme.
    PlayerAccount::GetOrCreateInstance()->StoredThemeId().SetValue(selectedTheme->id);
    _currentTheme = selectedTheme;
    if (WorldManager* world = WorldManager::GetInstance())
        world->ReloadScene();
    else
        WorldManager::LoadGameScene();
    onUserLoadedNewThemeEvent.Invoke(selectedTheme);
}

} // namespace maze_paint
