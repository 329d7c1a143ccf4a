#include "hub/StoredKeys.h"

#include <algorithm>
#include <array>

namespace hub {
namespace {
// Keep in step with the games: each stored key of the system is listed here.
constexpr std::string_view RESERVED[] = {
    "FIRSTTIMETOPLAYZZZ",
    "AdsManager_FirstInterstitial8",
    "AdsManager_FirstInterstitial",
    "CurrentLevel",
    // The maze game's account.
    "TotalScoreLevel",
    "BestGamePoints",
    "ThemesAttentionMarkerDisplayed",
    "IsSfxOn",
    "IsVibroOn",
    "IsDarkModeOn",
    "IsAndroidRated",
    "AppsflyerWaitLaunchPerformed",
    "StoredThemeId",
    // game-support framework
    "BestScore",
    "Money",
    "RateManager_OpportunityCount2",
    "RateManager_LastVersion2",
    "RateManager_AlreadyAsked2",
    "RateManager_AlreadyRated2",
    "Mute",
    "SelectedLanguageCode",
    // The solitaire.
    "CARD_BACKKLONDIKE",
    "CARD_FACE",
    "BACK_GROUND",
    "GAME_MODE",
    "USER_DATAKLONDIKE",
    "TOP_SCOREKLONDIKE1",
    "TOP_SCOREKLONDIKE2",
    "TOP_SCOREKLONDIKE3",
    "LevelMax",
    "IS_OFF_MUSIC",
    "DATA_GAME_KLONDIKE",
    // The taxi game ("CurrentLevel" above is shared with the maze game).
    "NormalLocationCount",
    "NewYorkShown",
    "inspireTextIndex",
    "Cash",
    "GamesPlayed",
    "NormalCar0",
    "CarType",
    "CarId",
    "Audio",
    "Vibration",
    // The bottle game's save record, and where an unreadable one is kept.
    "GameData_save_v001",
    "GameData_save_v001.broken",
};
// Prefixes of key families the games write (per-level and per-item keys).
// The taxi garage's per-car keys; the bottle game's tuning sliders store "pp" + the slider's name.
constexpr std::string_view RESERVED_PREFIXES[] = {"NormalCar", "VideoCar", "VideoRemained", "pp"};
} // namespace

bool IsReservedKey(std::string_view key) {
    if (std::find(std::begin(RESERVED), std::end(RESERVED), key) != std::end(RESERVED))
        return true;
    return std::any_of(std::begin(RESERVED_PREFIXES), std::end(RESERVED_PREFIXES),
                       [key](std::string_view prefix) { return key.substr(0, prefix.size()) == prefix; });
}

} // namespace hub
