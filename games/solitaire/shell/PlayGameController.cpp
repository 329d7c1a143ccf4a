/*
 * Runs the game screen around the card table: buttons, clock, move count, and the win, lose and
 * auto-win popups. Button presses are passed to the table, and the show methods for a game's end
 * stop the clock and lock the buttons. NewGame brings popups, table, buttons and counters back to
 * a fresh state in a fixed order. Hiding the screen only moves it away and makes it transparent,
 * so a game can be continued later.
 */
#include "games/solitaire/shell/PlayGameController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/solitaire/shell/AudioController.h"
#include "games/solitaire/shell/MainSettingController.h"
#include "games/solitaire/shell/PopupController.h"
#include "games/solitaire/shell/SoliteGameData.h"
#include "games/solitaire/shell/SoluteHomeController.h"
#include "games/solitaire/shell/SoluteSceneManager.h"
#include "games/solitaire/table/Table.h"
#include "hub/AdsAll.h"
#include "hub/MyAds.h"

#include <algorithm>
#include <cstdio>

namespace solitaire {

using Data = SoliteGameData;

namespace {
AudioController* Audio() {
    return AudioController::Instance();
}
void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button)
        button->SetInteractable(on);
}
} // namespace

std::string PlayGameController::MoveString(int moves) {
    return "Move : " + std::to_string(moves);
}

// Minutes are not wrapped into hours: 125 gives "Time 02:05" and 3661 gives "Time 61:01".
std::string PlayGameController::TimeString(int seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "Time %02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void PlayGameController::Score(int time, int& star, int& score) {
    // As an example, if the rate were 60: 100 seconds give 3 stars and (180 - 100) * 100 = 8000,
    // 150 seconds give 2 stars and (300 - 150) * 50 = 7500, and 200 seconds give 1 star and 1200 -
    // 200 = 1000.
    const int r = Data::TIMERATE;
    if (time < 2 * r) {
        star = 3;
        score = (3 * r - time) * 100;
    } else if (time < 3 * r) {
        star = 2;
        score = (5 * r - time) * 50;
    } else {
        // At least 1: a score of 0 reads as "not won", a negative one would break the progress string.
        star = 1;
        score = std::max(1, 20 * r - time);
    }
}

void PlayGameController::Update() {
    if (engine::Application::isDevelopmentBuild() && engine::Input::GetKeyDown(engine::KeyCode::Space))
        ShowWin();
}

void PlayGameController::SetMoveCount(int value) {
    m_MoveCount = value;
    if (MoveText)
        MoveText->SetText(MoveString(value));
}

// Changes to the time go through here so that the field and the label stay equal.
void PlayGameController::SetTime(int value) {
    m_Time = value;
    if (TimeText)
        TimeText->SetText(TimeString(value));
}

void PlayGameController::AddTime() {
    SetTime(m_Time + 1);
}

void PlayGameController::StartTimeCount() {
    // Cancelled first so that a second start cannot leave two timers, which would count double.
    CancelInvoke("AddTime");
    clockRunning = true;
    InvokeRepeating("AddTime", 0.0f, 1.0f, [this] { AddTime(); });
}

void PlayGameController::ResumeClock() {
    CancelInvoke("AddTime");
    clockRunning = true;
    // Waits a full second before the first tick, unlike StartTimeCount, which ticks at once;
    // otherwise each pause would add a second.
    InvokeRepeating("AddTime", 1.0f, 1.0f, [this] { AddTime(); });
}

void PlayGameController::StopTimeCount() {
    // Without a name this cancels every pending call of this component, so any other timer added
    // here would stop with the clock.
    CancelInvoke();
    clockRunning = false;
}

void PlayGameController::NewGame() {
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    // Set before the deal below, so a mode changed in the settings applies from this game on.
    // Without a manager one card is drawn.
    Data::MODEDRAW = manager && manager->GetGameMode() != 1 ? Data::eModeDraw::ThreeCard : Data::eModeDraw::OneCard;
    if (Audio())
        Audio()->PlayButton(true);
    if (hub::AdsAll* ads = hub::AdsAll::Instance.get())
        ads->ShowInterstitial();
    if (popup)
        popup->HidePopup();
    // Closing the offer also switches Undo to "Auto", enables the buttons and may restart the
    // clock. The calls to ShowAutoWinButton(false) and ActiveUI(false) further down undo that and
    // must stay after it.
    HideAutoPopUp();
    if (LosePopUp)
        LosePopUp->SetActive(false);
    if (table && table->isShowAnimation)
        table->StopAnimation();
    ShowAutoWinButton(false);
    if (table) {
        table->ResetTable();
        table->DealLater();
    }
    ActiveUI(false);
    // Comes after ActiveUI(false) has stopped the clock, so the old timer cannot count into the
    // new game.
    SetTime(0);
    SetMoveCount(0);
    LoadLevelText();
}

void PlayGameController::StartGame() {
    // Only the first call sets up the table with InitTable; later calls reset the existing one
    // through NewGame.
    if (isPlayGame) {
        NewGame();
        return;
    }
    isPlayGame = true;
    if (table) {
        table->InitTable();
        table->DealLater();
    }
    SetTime(0);
}

// Not symmetric: false also stops the clock, but true does not start it. That takes StartTimeCount
// or ResumeClock.
void PlayGameController::ActiveUI(bool isPlay) {
    if (!isPlay)
        StopTimeCount();
    SetInteractable(m_NewGame, isPlay);
    SetInteractable(m_Undo, isPlay);
    SetInteractable(m_Hint, isPlay);
}

void PlayGameController::EnableNewGame() {
    SetInteractable(m_NewGame, true);
}

// Switches Undo together with Hint and leaves New game as it is.
void PlayGameController::ActiveHintButton(bool isShow) {
    SetInteractable(m_Hint, isShow);
    SetInteractable(m_Undo, isShow);
}

// Gives the Undo button a second role: while isAuto is set, Undo runs the auto-win instead of
// taking back a move.
void PlayGameController::ShowAutoWinButton(bool isShow) {
    isAuto = isShow;
    if (UndoText)
        UndoText->SetText(isShow ? "Auto" : "Undo");
}

// Reads the manager's mode and level, so both must be up to date before a new game begins. Outside
// arcade mode the label is emptied.
void PlayGameController::LoadLevelText() {
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    if (!LevelText)
        return;
    if (manager && manager->m_GameMode == SoluteSceneManager::GameMode::Arcade)
        LevelText->SetText("Level: " + std::to_string(manager->CurrentLevel + 1));
    else
        LevelText->SetText("");
}

void PlayGameController::ShowWin() {
    // Stopped first, so that the time shown in the popup and later used by SaveGame is final.
    StopTimeCount();
    // The stored game is the finished board (an accepted auto-win has
    // already moved every card up), so a restart does not restore it.
    if (table)
        table->SaveGame();
    if (Audio())
        Audio()->PlayWinGame(true);
    if (popup)
        popup->ShowPopup(m_Time);
    ActiveUI(false);
}

void PlayGameController::ShowAutoWin() {
    if (Audio())
        Audio()->PlayAutoWin(true);
    if (AutoWinPopUp)
        AutoWinPopUp->SetActive(true);
    // Must be read before ActiveUI(false), which stops the clock and clears clockRunning.
    clockBeforeOffer = clockRunning;
    ActiveUI(false);
}

// Leaves all three buttons off and the clock stopped; RunLose closes the popup and deals again.
void PlayGameController::ShowLose() {
    if (LosePopUp)
        LosePopUp->SetActive(true);
    ActiveHintButton(false);
    ActiveUI(false);
    if (Audio())
        Audio()->PlayLoseGame(true);
}

void PlayGameController::Hint() {
    if (Audio())
        Audio()->PlayButton(true);
    if (table)
        table->ShowHint();
}

void PlayGameController::Undo() {
    if (Audio())
        Audio()->PlayButton(true);
    if (isAuto)
        RunAutoWin();
    else if (table)
        table->HandleUndo();
}

void PlayGameController::RunAutoWin() {
    if (Audio())
        Audio()->PlayButton(true);
    if (AutoWinPopUp)
        AutoWinPopUp->SetActive(false);
    // The table finishes before ShowWin, which saves the board as it finds it.
    if (table)
        table->RunAutoWin();
    ShowWin();
}

void PlayGameController::HideAutoPopUp() {
    if (Audio())
        Audio()->PlayButton(true);
    // Read before the popup is closed. NewGame calls this method as well, often with no offer
    // open, and then neither the clock nor the table's clicks are restored.
    bool offered = AutoWinPopUp && AutoWinPopUp->activeSelf();
    if (AutoWinPopUp)
        AutoWinPopUp->SetActive(false);
    // Declining the offer keeps it within reach, since the Undo button now runs the auto-win.
    ShowAutoWinButton(true);
    ActiveUI(true);
    // "Later" gives the clock back when it ran before the offer.
    if (offered && clockBeforeOffer)
        ResumeClock();
    if (offered && table)
        table->EnableClick();
}

void PlayGameController::RunLose() {
    if (Audio()) {
        // Stops the shared audio source, so it comes before the click that is played on it.
        Audio()->PlayLoseGame(false);
        Audio()->PlayButton(true);
    }
    if (LosePopUp)
        LosePopUp->SetActive(false);
    if (table)
        table->EnablekAllCard();
    NewGame();
}

// Brings back the panel and the camera without touching table or clock, so the game goes on as it
// was left.
void PlayGameController::ShowPlayGame() {
    if (PlayGame) {
        PlayGame->SetAlpha(1);
        PlayGame->SetBlocksRaycasts(true);
    }
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform()))
        rt->SetAnchoredPosition(engine::Vector2(0, 0));
    if (MainCamera)
        MainCamera->SetPosition(engine::Vector3(0, 0, -800));
    // Over a won game whose popup was open the popup stays: it holds the
    // only way on (New game is off, an arcade win is recorded by Next).
    if (popup && !popup->Shown())
        popup->HidePopup();
}

void PlayGameController::OnSettingClick() {
    if (Audio())
        Audio()->PlayButton(true);
    HidePlayGame();
    // The true makes the settings panel's Back button ask for the game screen again.
    if (MainSettingController* settings = MainSettingController::Instance.get())
        settings->ShowMainSetting(true);
}

void PlayGameController::OnButtonBackClick() {
    if (hub::MyAds* ads = hub::MyAds::instance.get())
        ads->Show(hub::MyAds::_SHOW_MIDLE_RIGHT);
    if (Audio())
        Audio()->PlayButton(true);
    HidePlayGame();
    if (SoluteHomeController* home = SoluteHomeController::instance.get())
        home->ShowHome(true);
}

// The object stays active; transparency, blocked raycasts and the far position take it out of view
// and play, and the camera is moved away from the table too.
void PlayGameController::HidePlayGame() {
    if (PlayGame) {
        PlayGame->SetAlpha(0);
        PlayGame->SetBlocksRaycasts(false);
    }
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform()))
        rt->SetAnchoredPosition(engine::Vector2(10000, 10000));
    if (MainCamera)
        MainCamera->SetPosition(engine::Vector3(0, 10000, -800));
}

void PlayGameController::SaveGame() {
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    if (!manager)
        return;
    if (manager->m_GameMode == SoluteSceneManager::GameMode::Arcade) {
        // Writes stars and score straight into the manager's current record, so it has to run
        // before SavePoint. Outside arcade mode only the time is handed on.
        Score(m_Time, manager->CurrentMapData.Star, manager->CurrentMapData.Score);
        manager->SavePoint();
    } else {
        manager->SaveTopScore(m_Time);
    }
}

} // namespace solitaire
