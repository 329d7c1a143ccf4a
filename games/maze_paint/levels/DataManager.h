#pragma once
// The catalogue of levels and themes. For a 0-based level index it gives the
// map (pinned, first, or the loop list, whose passes are transposed, turned,
// both, then as drawn), the field transform and the colour scheme; it knows
// the themes and the player's choice. Lives across scene loads.
#include "games/maze_paint/levels/CreluneLevelInfo.h"
#include "games/maze_paint/levels/PredefinedLevel.h"
#include "games/maze_paint/themes/ThemeData.h"

#include "helpers/SceneSingleton.h"
#include "helpers/TemplateEvent.h"

#include "engine/core/Random.h"

#include <memory>
#include <string>
#include <vector>

namespace maze_paint {

class GameConfig;

class DataManager : public helpers::SceneSingleton<DataManager> {
public:
    static constexpr const char* CLASS_NAME = "DataManager";

    std::vector<int> targetScores{10, 20, 30, 40, 50};
    std::vector<PredefinedLevel> predefinedLevels;
    // An entry without a map (null or empty) is a generated level.
    std::vector<std::shared_ptr<engine::TextAsset>> firstLevels;
    std::vector<std::shared_ptr<engine::TextAsset>> loopLevels;
    std::vector<std::shared_ptr<ThemeData>> themes;
    std::shared_ptr<ThemeData> originalThemeData;
    std::shared_ptr<ThemeData> newDefaultThemeData;
    helpers::TemplateEvent<std::shared_ptr<ThemeData>> onUserLoadedNewThemeEvent;

    void Init();
    std::shared_ptr<CreluneLevelInfo> GetLevelInfo(int levelNum);
    std::shared_ptr<engine::TextAsset> GetTMX(int i, EFieldRotation& fieldRotation) const;
    std::shared_ptr<engine::TextAsset> GetPredefinedLevel(int levelNum) const;
    std::shared_ptr<LevelColorScheme> GetColorScheme(int i);
    int GetScore(int i) const;
    std::shared_ptr<ThemeData> CurrentTheme();
    std::shared_ptr<ThemeData> GetThemeData(const std::string& id) const;
    bool HasTheme(const std::string& id) const;
    void LoadTheme(const std::shared_ptr<ThemeData>& selectedTheme);

protected:
    void OnCreated() override { Init(); }
    bool OrderKeepAcrossScenes() const override { return true; }

private:
    // Declared; nothing draws from it.
    engine::Random _random;
    engine::Ref<GameConfig> _gameConfig;
    bool _inited = false;
    std::shared_ptr<ThemeData> _currentTheme;
};

} // namespace maze_paint
