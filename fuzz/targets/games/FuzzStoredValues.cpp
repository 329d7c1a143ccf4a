/*
 * Runs whole games over a store filled with values picked by the fuzz input. For each game a
 * StoredValueGame names the keys, the scene and its registration, and optionally a planting step,
 * buttons and a hold time; PlantAndPlay does the rest. The bottle game and the taxi have planting
 * steps of their own, because random typed values would seldom form a save record with the right
 * members or a known car kind. The bottle game's data is kept per process, so it is dropped before
 * and after each run.
 */
#include "fuzz/targets/games/GameHarnesses.h"
#include "fuzz/targets/games/StoredValues.h"

#include "games/bottle_flip/BottleFlipScene.h"
#include "games/bottle_flip/core/BottleTypes.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/maze_paint/screens/MazePaintScenes.h"
#include "games/snake/SnakeScene.h"
#include "games/solitaire/shell/SolitaireScene.h"
#include "games/taxi/TaxiScene.h"
#include "games/taxi/shell/GarageCars.h"

#include "engine/store/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace fuzz {
namespace {

using Json = nlohmann::ordered_json;

// A member of the bottle game's save record as the input picks it: missing,
// an integer at the ends of its range or anywhere, a truth, a fraction, a
// string, null or an array.
void PlantMember(InputReader& in, Json& record, const char* key) {
    // The largest int less 1 survives adding 1 while the largest itself does not, so the two can
    // take different ways through code that counts up.
    static const std::int64_t EDGES[] = {std::numeric_limits<int>::min(),
                                         -1000000,
                                         -1,
                                         0,
                                         1,
                                         2,
                                         5,
                                         26,
                                         27,
                                         100,
                                         299,
                                         300,
                                         1000,
                                         std::numeric_limits<int>::max() - 1,
                                         std::numeric_limits<int>::max()};
    switch (in.Byte() % 8) {
    case 0:
        break;
    case 1:
        record[key] = EDGES[in.Byte() % std::size(EDGES)];
        break;
    case 2:
        record[key] = static_cast<std::int32_t>(in.Word());
        break;
    case 3:
        record[key] = in.Byte() % 2 == 0;
        break;
    case 4:
        // Dividing by 7 seldom leaves a whole number: 10 gives 1.428..., while 14 gives 2.0, still
        // stored as a floating-point number.
        record[key] = static_cast<double>(static_cast<std::int32_t>(in.Word())) / 7.0;
        break;
    case 5:
        record[key] = in.Bytes(in.Byte() % 40);
        break;
    case 6:
        record[key] = nullptr;
        break;
    default:
        record[key] = Json::array({in.Byte(), in.Byte()});
    }
}

// Dates at the limits of what a parser can hold. The 2038 entry is one second past a signed 32-bit
// count of seconds from 1970, the offsets on years 1 and 9999 push the moment in UTC outside those
// years, and 2100 is no leap year, so its 29 February does not exist.
const char* const DATES[] = {"2019-08-01T10:20:30.1234567+02:00",
                             "2019-08-01",
                             "1970-01-01T00:00:00Z",
                             "0001-01-01T00:00:00.0000000+14:00",
                             "9999-12-31T23:59:59.9999999-12:00",
                             "2038-01-19T03:14:08Z",
                             "2100-02-29T00:00:00Z",
                             "not a date",
                             ""};

// The save record, as the input builds it: none, the input's bytes, or a
// document of hostile members and bottle states.
void PlantSaveRecord(InputReader& in) {
    using bottle_flip::GameData;
    switch (in.Byte() % 4) {
    case 0:
        engine::PlayerPrefs::DeleteKey(GameData::blockName);
        break;
    case 1:
        engine::PlayerPrefs::SetString(GameData::blockName, in.Bytes(in.Byte()));
        break;
    default: {
        Json record = Json::object();
        for (const char* key : {"Gems", "CurrentLevel", "GamesPlayed", "isDailyUpdateNeeded", "OfflineLevel",
                                "LastMaxReward", "ConsentDialogShown", "AnalyticsConsent", "AdvertisingConsent",
                                "TestGroup", "vibroIsOn", "SoundIsOn", "CurrentBottle", "AlternateCameraModeEnabled"})
            PlantMember(in, record, key);
        // An even byte picks a date by its half: 4 gives index 2, the 1970 entry. An odd one hands
        // the member to PlantMember, so it can also be missing or of a wrong kind.
        if (const std::uint8_t date = in.Byte(); date % 2 == 0)
            record["LastDailyActivity"] = DATES[date / 2 % std::size(DATES)];
        else
            PlantMember(in, record, "LastDailyActivity");
        Json states = Json::array();
        // From 0 up to one less than twice the number of types, so the list can be empty, short,
        // or longer than the number of types and hold repeats.
        const int count = in.Byte() % (2 * bottle_flip::BOTTLE_TYPE_COUNT);
        for (int i = 0; i < count; ++i) {
            Json state = Json::object();
            const std::uint8_t type = in.Byte();
            // Bytes below 200 give small type numbers, 0 to 29 (65 gives 5); the rest take any
            // 32-bit value.
            state["bottleType"] = type < 200 ? type % 30 : static_cast<std::int32_t>(in.Word());
            PlantMember(in, state, "isUnlocked");
            PlantMember(in, state, "adsShowed");
            states.push_back(std::move(state));
        }
        record["bottlesStates"] = std::move(states);
        // Bytes that are not UTF-8 are written as the replacement character.
        engine::PlayerPrefs::SetString(GameData::blockName,
                                       record.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    }
    // The record is read once a process: this input is a new process.
    GameData::ForgetInstance();
}

// Each loop runs one id past its count, so a value can also land under a key just outside the
// garage's range.
std::vector<std::string> TaxiKeys() {
    std::vector<std::string> keys = {"CurrentLevel", "NormalLocationCount",
                                     "NewYorkShown", "inspireTextIndex",
                                     "Cash",         "GamesPlayed",
                                     "CarType",      "CarId",
                                     "Audio",        "Vibration"};
    for (int id = 0; id < taxi::GarageCars::NORMAL_COUNT + 1; ++id)
        keys.push_back(taxi::GarageCars::NORMAL_KIND + std::to_string(id));
    for (int id = 0; id < taxi::GarageCars::VIDEO_COUNT + 1; ++id) {
        keys.push_back(taxi::GarageCars::VIDEO_KIND + std::to_string(id));
        keys.push_back("VideoRemained" + std::to_string(id));
    }
    return keys;
}

// The chosen car as the input names it: a kind the garage knows, or not, and
// an id in or past its range.
void PlantTaxiCar(InputReader& in) {
    static const std::string KINDS[] = {taxi::GarageCars::NORMAL_KIND, taxi::GarageCars::VIDEO_KIND,
                                        taxi::GarageCars::LEGENDARY_KIND, "LegendaryCar ", ""};
    // Kind and id are picked apart from each other, so an id that one kind has can be paired with
    // a kind that lacks it.
    static const int IDS[] = {std::numeric_limits<int>::min(), -1, 0, 1, 3, 4, 5, 6, 26, 27, 36, 37,
                              std::numeric_limits<int>::max()};
    // An even byte leaves CarType and CarId as the typed values left them, which may be missing or
    // of a wrong type, since TaxiKeys lists both.
    if (in.Byte() % 2 == 0)
        return;
    engine::PlayerPrefs::SetString("CarType", KINDS[in.Byte() % std::size(KINDS)]);
    engine::PlayerPrefs::SetInt("CarId", IDS[in.Byte() % std::size(IDS)]);
}

} // namespace

// The scene name has to be one that Register has made known, as PlantAndPlay loads it by name. The
// description is static and so built once, on the first input.
int FuzzMazeStoredValues(const std::uint8_t* data, std::size_t size) {
    static const StoredValueGame game{{"CurrentLevel", "TotalScoreLevel", "BestGamePoints", "IsSfxOn", "IsVibroOn",
                                       "IsDarkModeOn", "IsAndroidRated", "AppsflyerWaitLaunchPerformed",
                                       "StoredThemeId", "ThemesAttentionMarkerDisplayed"},
                                      [] { maze_paint::MazePaintScenes::Register(); },
                                      "_GameScene"};
    return PlantAndPlay(data, size, game);
}

// DATA_GAME_KLONDIKE is the key that FuzzSolitaireSavedGame fills as well; here it can also get
// values of wrong kinds, and the game around it is played.
int FuzzSolitaireStoredValues(const std::uint8_t* data, std::size_t size) {
    static const StoredValueGame game{{"CARD_BACKKLONDIKE", "CARD_FACE", "BACK_GROUND", "GAME_MODE",
                                       "USER_DATAKLONDIKE", "TOP_SCOREKLONDIKE1", "TOP_SCOREKLONDIKE2",
                                       "TOP_SCOREKLONDIKE3", "LevelMax", "IS_OFF_MUSIC", "DATA_GAME_KLONDIKE"},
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

// PlantSaveRecord runs after the typed values and always sets or deletes blockName, so of those
// values only the ones under brokenBlockName and the hub's keys remain.
int FuzzBottleStoredValues(const std::uint8_t* data, std::size_t size) {
    static const StoredValueGame game{{bottle_flip::GameData::blockName, bottle_flip::GameData::brokenBlockName},
                                      [] { bottle_flip::BottleFlipScene::Register(); },
                                      bottle_flip::BottleFlipScene::NAME,
                                      PlantSaveRecord,
                                      {"PlayButton", "ShopButton", "ShopCloseButton", "GiftButton",
                                       "UnlockRandomButton", "SettingsButton", "SoundButton", "VibroButton",
                                       "CameraButton", "SecondChanceButton", "NoThanksButton", "RewardButton"}};
    const int result = PlantAndPlay(data, size, game);
    // The engine of this run is gone by now; dropping the data keeps the next harness in the
    // process from meeting this input's record.
    bottle_flip::GameData::ForgetInstance();
    return result;
}

int FuzzTaxiStoredValues(const std::uint8_t* data, std::size_t size) {
    static const StoredValueGame game{TaxiKeys(),
                                      [] { taxi::TaxiScene::Register(); },
                                      taxi::TaxiScene::NAME,
                                      PlantTaxiCar,
                                      {"GarageButton", "RandomUnLockButton", "CashRewardedButton", "CashSideButton",
                                       "SettingsButton", "AudioButton", "VibrationButton", "SecondChanceButton",
                                       "NoThanksButton", "LevelCompleteButton", "DoubleEarningButton"},
                                      4.0f};
    return PlantAndPlay(data, size, game);
}

} // namespace fuzz
