#pragma once
// The solitaire scene's root: the stored choices (card back, faces,
// background, draw mode), the arcade progress, the best Classic times and the
// position of play (mode, level, map). At scene start it restores the game
// in progress, or deals a new Classic game.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "games/solitaire/shell/MapData.h"

#include <map>
#include <string>
#include <vector>

namespace solitaire {

class ChooserController;
class LoadingController;
class MainSettingController;
class MapController;
class PlayGameController;
class PopUpRateController;
class SoluteHomeController;
class Table;

class SoluteSceneManager : public engine::Behaviour {
public:
    enum class GameMode { None = 0, Arcade = 1, Classis = 2 };

    static engine::Ref<SoluteSceneManager> instance;
    static inline const std::string CARD_BACK = "CARD_BACKKLONDIKE";
    static inline const std::string USER_DATA = "USER_DATAKLONDIKE";
    static inline const std::string TOP_SCORE = "TOP_SCOREKLONDIKE";
    static constexpr int NumberTopScore = 3;
    static constexpr int EMPTY_TIME = 10000;
    const std::string DATA_GAME = "DATA_GAME_KLONDIKE";
    const std::string CARD_FACE = "CARD_FACE";
    const std::string BACK_GROUND = "BACK_GROUND";
    const std::string GAME_MODE = "GAME_MODE";

    void Awake() override;
    void Start() override;
    void Update() override;

    void CreateNewDataUser();
    void LoadUserData();
    void SaveData();
    void SavePoint();
    void SaveTopScore(int time);
    std::vector<int> GetTopScore() const;
    // Restores the saved game in progress; false when there is none or it
    // was damaged (then discarded).
    bool LoadDataGame();
    // The back key (Escape), also the map's back button.
    void OnButtonBackNativeClick();
    // Back from a settings panel: the play screen, or home as it was.
    void ShowPlayOrHome(bool isPlayGame);

    int GetCardBack() const;
    void SetCardBack(int value);
    int GetCardFace() const;
    void SetCardFace(int value);
    int GetBackGround() const;
    void SetBackGround(int value);
    int GetGameMode() const;
    void SetGameMode(int value);

    // The record of arcade level `level` (0-based), or null outside the progress.
    MapData* RecordOf(int level);

    // Fresh progress takes 1,815 bytes; a stored value far longer is not read.
    static constexpr std::size_t MAX_PROGRESS_BYTES = 64u * 1024u;
    int MapNumber = 15;
    int LevelPerMap = 20;
    int NumberLevelShowPopUp = 20;
    int CurrentLevel = -1;
    int CurrentMap = 1;
    MapData CurrentMapData;
    std::map<int, std::vector<MapData>> AllMapData;
    GameMode m_GameMode = GameMode::None;

    engine::Ref<PlayGameController> playGame;
    engine::Ref<Table> table;
    engine::Ref<SoluteHomeController> home;
    engine::Ref<LoadingController> loading;
    engine::Ref<MapController> map;
    engine::Ref<MainSettingController> settings;
    engine::Ref<ChooserController> cardPack, cardFace, backGround;
    engine::Ref<PopUpRateController> rate;

private:
    bool ReadProgress(const std::string& text);
    void SetIfChanged(const std::string& key, int value);
    static int StoredChoice(const std::string& key, int choices);
};

} // namespace solitaire
