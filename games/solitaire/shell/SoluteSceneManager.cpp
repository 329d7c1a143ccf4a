/*
 * Ties the solitaire's screens to the data kept in PlayerPrefs: choices, arcade progress, best
 * times and the saved game. Awake fills in missing keys and reads the progress into AllMapData;
 * Start then applies the choices, restores a saved game and hides the other screens behind
 * loading. SavePoint records a finished level and opens the next, and SaveData writes the progress
 * back as text. The back key leads from the screen in view toward home, and quits from there.
 */
#include "games/solitaire/shell/SoluteSceneManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "games/solitaire/rules/FieldText.h"
#include "games/solitaire/shell/ChooserController.h"
#include "games/solitaire/shell/LoadingController.h"
#include "games/solitaire/shell/MainSettingController.h"
#include "games/solitaire/shell/MapController.h"
#include "games/solitaire/shell/PlayGameController.h"
#include "games/solitaire/shell/PopUpRateController.h"
#include "games/solitaire/shell/SoluteGameControl.h"
#include "games/solitaire/shell/SoluteHomeController.h"
#include "games/solitaire/table/CardArt.h"
#include "games/solitaire/table/SavedGame.h"
#include "games/solitaire/table/Table.h"
#include "hub/MyAds.h"

#include <sstream>

namespace solitaire {

using engine::PlayerPrefs;

engine::Ref<SoluteSceneManager> SoluteSceneManager::instance;

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    return FieldText::Split(text, separator);
}

bool Number(const std::string& text, int& out) {
    return FieldText::Number(text, out);
}

} // namespace

void SoluteSceneManager::Awake() {
    instance = this;
    for (const std::string* key : {&CARD_BACK, &CARD_FACE, &BACK_GROUND})
        if (!PlayerPrefs::HasKey(*key))
            PlayerPrefs::SetInt(*key, 0);
    if (!PlayerPrefs::HasKey(GAME_MODE))
        PlayerPrefs::SetInt(GAME_MODE, 1);
    // Must precede LoadUserData below, which would otherwise treat a first run as unreadable
    // progress and log it.
    if (!PlayerPrefs::HasKey(USER_DATA))
        CreateNewDataUser();
    // On a first run the list has no keys, so this call only fills its slots with EMPTY_TIME.
    SaveTopScore(EMPTY_TIME);
    LoadUserData();
}

void SoluteSceneManager::Start() {
    if (table) {
        table->ChangeCardBack(GetCardBack());
        table->ChangeCardFace(GetCardFace());
    }
    if (SoluteGameControl* control = SoluteGameControl::Instance.get())
        control->ChangeBG(GetBackGround());
    if (PlayerPrefs::HasKey(DATA_GAME)) {
        // The result is not needed: a rejected save leaves the table, level and mode as they were.
        LoadDataGame();
        if (playGame)
            playGame->LoadLevelText();
    } else {
        PlayerPrefs::SetString(DATA_GAME, "");
    }
    if (home)
        home->HideHome();
    if (loading)
        loading->ShowLoading();
    if (settings)
        settings->HideMainSetting();
    for (ChooserController* chooser : {cardPack.get(), cardFace.get(), backGround.get()})
        if (chooser)
            chooser->Hide();
    if (playGame)
        playGame->HidePlayGame();
    if (map)
        map->HideMap();
    if (rate)
        rate->HidePopUpRate();
}

void SoluteSceneManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        OnButtonBackNativeClick();
    if (engine::Application::isDevelopmentBuild() && engine::Input::GetKeyDown(engine::KeyCode::C) && playGame)
        playGame->ShowLose();
}

// Screens are tested in a fixed order and the first one in view takes the key, with home first
// because back means quit only there. With none in view the key leaves play for home.
void SoluteSceneManager::OnButtonBackNativeClick() {
    if (home && home->InView()) {
        engine::Application::Quit();
        return;
    }
    if (map && map->InView()) {
        map->HideMap();
        if (home)
            home->ShowHome(home->isPlayGame);
        return;
    }
    for (ChooserController* chooser : {cardPack.get(), cardFace.get(), backGround.get()})
        if (chooser && chooser->InView()) {
            // Read before the choosers hide and handed to settings, so a player who came from play
            // can still get back there.
            bool fromPlay = chooser->IsPlayGame;
            for (ChooserController* c : {cardPack.get(), cardFace.get(), backGround.get()})
                if (c)
                    c->Hide();
            if (settings)
                settings->ShowMainSetting(fromPlay);
            return;
        }
    if (settings && settings->InView()) {
        settings->HideMainSetting();
        ShowPlayOrHome(settings->IsPlayGame);
        return;
    }
    if (playGame)
        playGame->HidePlayGame();
    if (home)
        home->ShowHome(true);
}

// For home, its own stored flag is passed back, so a detour through settings does not change it.
void SoluteSceneManager::ShowPlayOrHome(bool isPlayGame) {
    if (isPlayGame) {
        if (playGame)
            playGame->ShowPlayGame();
    } else if (home) {
        home->ShowHome(home->isPlayGame);
    }
}

// Each map is written as '*' and its levels as '+unlocked-star-score', so fresh text begins
// "*+1-0-0+0-0-0" and only the first level of the first map is open.
void SoluteSceneManager::CreateNewDataUser() {
    std::string text;
    for (int m = 0; m < MapNumber; ++m) {
        text += '*';
        for (int l = 0; l < LevelPerMap; ++l)
            text += m == 0 && l == 0 ? "+1-0-0" : "+0-0-0";
    }
    PlayerPrefs::SetString(USER_DATA, text);
}

// False for progress the game cannot play: empty or far too long, a map or a
// level beyond the game's, a map without levels, a field that is not a
// number, a record of fewer than three fields. Progress that stops short is
// completed from fresh progress.
bool SoluteSceneManager::ReadProgress(const std::string& text) {
    if (text.empty() || text.size() > MAX_PROGRESS_BYTES)
        return false;
    std::vector<std::string> maps = Split(text, '*');
    // The text opens with the separator, so the piece before it must be empty and maps[1] is the
    // first map; the level pieces below follow the same rule.
    if (maps.size() < 2 || !maps[0].empty() || static_cast<int>(maps.size()) - 1 > MapNumber)
        return false;
    // Filled apart from AllMapData, so a text that fails halfway leaves the progress in memory as
    // it was.
    std::map<int, std::vector<MapData>> read;
    for (int m = 1; m <= MapNumber; ++m) {
        std::vector<MapData>& records = read[m];
        if (m < static_cast<int>(maps.size())) {
            std::vector<std::string> pieces = Split(maps[m], '+');
            if (pieces.size() < 2 || !pieces[0].empty() || static_cast<int>(pieces.size()) - 1 > LevelPerMap)
                return false;
            for (std::size_t r = 1; r < pieces.size(); ++r) {
                std::vector<std::string> fields = Split(pieces[r], '-');
                int unlocked = 0, star = 0, score = 0;
                if (fields.size() < 3 || !Number(fields[0], unlocked) || !Number(fields[1], star) ||
                    !Number(fields[2], score))
                    return false;
                records.emplace_back(static_cast<int>(r), unlocked, star, score);
            }
        }
        // Fresh records for what the text leaves out: only the very first level is open.
        for (int l = static_cast<int>(records.size()) + 1; l <= LevelPerMap; ++l)
            records.emplace_back(l, m == 1 && l == 1 ? 1 : 0, 0, 0);
    }
    AllMapData = std::move(read);
    return true;
}

// Fresh text is written and then read back through ReadProgress, so AllMapData is built in one
// place only.
void SoluteSceneManager::LoadUserData() {
    if (ReadProgress(PlayerPrefs::GetString(USER_DATA)))
        return;
    engine::Log("[SoluteSceneManager] unreadable arcade progress replaced by fresh progress");
    CreateNewDataUser();
    ReadProgress(PlayerPrefs::GetString(USER_DATA));
}

void SoluteSceneManager::SaveData() {
    std::ostringstream out;
    for (int m = 1; m <= static_cast<int>(AllMapData.size()); ++m) {
        out << '*';
        auto it = AllMapData.find(m);
        if (it == AllMapData.end())
            continue;
        // The lock state is stored inverted, as ReadProgress expects: an open level with 3 stars
        // and score 120 becomes "+1-3-120".
        for (const MapData& record : it->second)
            out << '+' << (record.IsLock ? 0 : 1) << '-' << record.Star << '-' << record.Score;
    }
    PlayerPrefs::SetString(USER_DATA, out.str());
}

// The level counts from 0 across all maps, while map keys count from 1: with 20 levels per map,
// level 25 is index 5 of map 2. The pointer leads into AllMapData and dies when ReadProgress
// replaces it; callers must handle null.
MapData* SoluteSceneManager::RecordOf(int level) {
    if (level < 0 || LevelPerMap <= 0)
        return nullptr;
    auto it = AllMapData.find(level / LevelPerMap + 1);
    if (it == AllMapData.end() || level % LevelPerMap >= static_cast<int>(it->second.size()))
        return nullptr;
    return &it->second[level % LevelPerMap];
}

void SoluteSceneManager::SavePoint() {
    // After the last level the next game replays it.
    int total = MapNumber * LevelPerMap;
    CurrentLevel = std::min(CurrentLevel + 1, total - 1);
    auto it = AllMapData.find(CurrentMap);
    if (it == AllMapData.end())
        return;
    std::vector<MapData>& records = it->second;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].Level != CurrentMapData.Level)
            continue;
        records[i] = CurrentMapData;
        // The next level opens within the same map if there is one; after a map's last level, the
        // next map's first level opens and CurrentMap moves on. After the final map nothing more
        // opens.
        if (i + 1 < records.size()) {
            records[i + 1].IsLock = false;
        } else {
            auto next = AllMapData.find(CurrentMap + 1);
            if (next != AllMapData.end() && !next->second.empty()) {
                next->second.front().IsLock = false;
                ++CurrentMap;
            }
        }
        break;
    }
    SaveData();
    // LevelMax only rises, so replaying an early level does not lower it.
    if (CurrentLevel > PlayerPrefs::GetInt("LevelMax", 0))
        PlayerPrefs::SetInt("LevelMax", CurrentLevel);
}

// Keeps the lowest times in ascending order. With 90, 120 and 150 stored, a time of 100 gives 90,
// 100, 120; a second 90 goes in below the first, and another 150 is dropped because the tests are
// strict. The indexing needs at least three slots.
void SoluteSceneManager::SaveTopScore(int time) {
    std::string first = TOP_SCORE + "1";
    if (!PlayerPrefs::HasKey(first)) {
        for (int i = 1; i <= NumberTopScore; ++i)
            PlayerPrefs::SetInt(TOP_SCORE + std::to_string(i), EMPTY_TIME);
        return;
    }
    std::vector<int> top = GetTopScore();
    if (time < top[0]) {
        top = {time, top[0], top[1]};
    } else if (time < top[1]) {
        top = {top[0], time, top[1]};
    } else if (time < top[2]) {
        top[2] = time;
    } else {
        return;
    }
    for (int i = 0; i < NumberTopScore; ++i)
        PlayerPrefs::SetInt(TOP_SCORE + std::to_string(i + 1), top[i]);
}

std::vector<int> SoluteSceneManager::GetTopScore() const {
    std::vector<int> top;
    for (int i = 1; i <= NumberTopScore; ++i)
        top.push_back(PlayerPrefs::GetInt(TOP_SCORE + std::to_string(i), EMPTY_TIME));
    return top;
}

// Returns true only when a saved game was taken over. All checks come before the table, level or
// mode is touched, and a text rejected by them is cleared so that it is not tried again on the
// next start.
bool SoluteSceneManager::LoadDataGame() {
    std::string text = PlayerPrefs::GetString(DATA_GAME);
    if (text.empty())
        return false;
    std::string reason;
    std::optional<SavedGame::Data> data = SavedGame::Read(text, reason);
    if (!data) {
        engine::Log("[SoluteSceneManager] damaged saved game discarded: " + reason);
        PlayerPrefs::SetString(DATA_GAME, "");
        return false;
    }
    // Levels count from 0, so the total itself is already out of range; a negative level passes
    // because it means Classic.
    if (data->level >= MapNumber * LevelPerMap) {
        engine::Log("[SoluteSceneManager] damaged saved game discarded: level " + std::to_string(data->level) +
                    " is past the last level");
        PlayerPrefs::SetString(DATA_GAME, "");
        return false;
    }
    // A won game is over: it is neither played nor recorded again.
    if (data->board.Won()) {
        engine::Log("[SoluteSceneManager] finished game not restored");
        PlayerPrefs::SetString(DATA_GAME, "");
        return false;
    }
    if (table)
        table->LoadDataGame(*data);
    CurrentLevel = data->level;
    if (CurrentLevel < 0) {
        m_GameMode = GameMode::Classis;
    } else {
        CurrentMapData = MapData(CurrentLevel + 1, 1, 1, 1);
        CurrentMap = CurrentLevel / 20 + 1;
        m_GameMode = GameMode::Arcade;
    }
    return true;
}

void SoluteSceneManager::SetIfChanged(const std::string& key, int value) {
    // GetInt reads a missing key as 0, so without HasKey a first choice of 0 would never be
    // written.
    if (PlayerPrefs::GetInt(key) != value || !PlayerPrefs::HasKey(key))
        PlayerPrefs::SetInt(key, value);
}

// A stored choice outside the choices offered reads as the first, as the
// chooser marks none.
int SoluteSceneManager::StoredChoice(const std::string& key, int choices) {
    const int value = PlayerPrefs::GetInt(key);
    // The stored value is left alone: with 3 choices a stored 7 reads as 0 but stays 7.
    return value >= 0 && value < choices ? value : 0;
}

int SoluteSceneManager::GetCardBack() const {
    return StoredChoice(CARD_BACK, CardArt::BACKS);
}
void SoluteSceneManager::SetCardBack(int value) {
    SetIfChanged(CARD_BACK, value);
}
int SoluteSceneManager::GetCardFace() const {
    return StoredChoice(CARD_FACE, CardArt::FACE_SETS);
}
void SoluteSceneManager::SetCardFace(int value) {
    SetIfChanged(CARD_FACE, value);
}
int SoluteSceneManager::GetBackGround() const {
    return StoredChoice(BACK_GROUND, SoluteGameControl::BACKGROUNDS);
}
void SoluteSceneManager::SetBackGround(int value) {
    SetIfChanged(BACK_GROUND, value);
}
int SoluteSceneManager::GetGameMode() const {
    // Unlike the choices above, this is not range-checked; the default 1 matches what Awake
    // stores.
    return PlayerPrefs::GetInt(GAME_MODE, 1);
}
void SoluteSceneManager::SetGameMode(int value) {
    SetIfChanged(GAME_MODE, value);
}

} // namespace solitaire
