#include "fuzz/targets/games/GameHarnesses.h"
#include "fuzz/targets/games/StoredValues.h"

#include "games/maze_paint/screens/MazePaintScenes.h"
#include "games/snake/SnakeScene.h"
#include "games/solitaire/shell/SolitaireScene.h"

namespace fuzz {

int FuzzMazeStoredValues(const std::uint8_t* data, std::size_t size) {
    static const StoredValueGame game{
        {"CurrentLevel", "TotalScoreLevel", "BestGamePoints", "IsSfxOn", "IsVibroOn", "IsDarkModeOn", "IsAndroidRated",
         "AppsflyerWaitLaunchPerformed", "StoredThemeId", "ThemesAttentionMarkerDisplayed"},
        [] { maze_paint::MazePaintScenes::Register(); },
        "_GameScene"};
    return PlantAndPlay(data, size, game);
}

int FuzzSolitaireStoredValues(const std::uint8_t* data, std::size_t size) {
    static const StoredValueGame game{{"CARD_BACKKLONDIKE", "CARD_FACE", "BACK_GROUND", "GAME_MODE", "USER_DATAKLONDIKE",
                                       "TOP_SCOREKLONDIKE1", "TOP_SCOREKLONDIKE2", "TOP_SCOREKLONDIKE3", "LevelMax",
                                       "IS_OFF_MUSIC", "DATA_GAME_KLONDIKE"},
                                      [] { solitaire::SolitaireScene::Register(); },
                                      solitaire::SolitaireScene::NAME};
    return PlantAndPlay(data, size, game);
}

int FuzzSnakeStoredValues(const std::uint8_t* data, std::size_t size) {
    static const StoredValueGame game{{"BestScore", "Money", "Mute", "SelectedLanguageCode",
                                       "RateManager_OpportunityCount2", "RateManager_LastVersion2",
                                       "RateManager_AlreadyAsked2", "RateManager_AlreadyRated2"},
                                      [] { Quarnish::SnakeScene::Register(); },
                                      Quarnish::SnakeScene::NAME};
    return PlantAndPlay(data, size, game);
}

} // namespace fuzz
