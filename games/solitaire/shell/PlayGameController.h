#pragma once
// The play screen around the table: move counter, clock and level caption;
// New game (the solitaire's interstitial opportunity), Hint, Undo (or Auto);
// the auto-win offer, the lose popup and the win popup; recording the win.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace solitaire {

class PopupController;
class Table;

class PlayGameController : public engine::Behaviour {
public:
    static std::string MoveString(int moves);
    static std::string TimeString(int seconds);
    // Stars and score of an arcade win in `time` seconds.
    static void Score(int time, int& star, int& score);

    void Update() override;

    int MoveCount() const { return m_MoveCount; }
    void SetMoveCount(int value);
    int Time() const { return m_Time; }
    void SetTime(int value);
    void StartTimeCount();
    void StopTimeCount();
    bool ClockRunning() const { return clockRunning; }

    void NewGame();
    void StartGame();
    void ActiveUI(bool isPlay);
    void EnableNewGame();
    void ActiveHintButton(bool isShow);
    void ShowAutoWinButton(bool isShow);
    void LoadLevelText();
    void ShowWin();
    void ShowAutoWin();
    void ShowLose();
    void Hint();
    void Undo();
    void RunAutoWin();
    void HideAutoPopUp();
    void RunLose();
    void ShowPlayGame();
    void HidePlayGame();
    void SaveGame();
    void OnSettingClick();
    void OnButtonBackClick();

    engine::Ref<PopupController> popup;
    engine::Ref<Table> table;
    engine::Ref<engine::CanvasGroup> PlayGame;
    engine::Ref<engine::Button> m_NewGame, m_Hint, m_Undo;
    engine::Ref<engine::Text> MoveText, TimeText, LevelText, UndoText;
    engine::Ref<engine::GameObject> LosePopUp, AutoWinPopUp;
    engine::Ref<engine::Transform> MainCamera;
    bool isPlayGame = false;
    bool isAuto = false;

private:
    void AddTime();
    void ResumeClock();
    int m_MoveCount = 0;
    int m_Time = 0;
    bool clockRunning = false;
    bool clockBeforeOffer = false;
};

} // namespace solitaire
