/*
 * Runs the win popup: ShowPopup fills it for the current game mode, and the two buttons close it
 * and hand control back to the table. Arcade wins show stars and a level number, other wins the
 * best times. ShowPopup mostly switches parts on, so HidePopup has to run between two wins to
 * clear the earlier stars and groups. The game is saved on showing outside Arcade, but only on
 * Next inside it.
 */
#include "games/solitaire/shell/PopupController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/solitaire/shell/AudioController.h"
#include "games/solitaire/shell/MapController.h"
#include "games/solitaire/shell/PlayGameController.h"
#include "games/solitaire/shell/PopUpRateController.h"
#include "games/solitaire/shell/SoliteGameData.h"
#include "games/solitaire/shell/SoluteSceneManager.h"
#include "games/solitaire/table/Table.h"

#include <algorithm>
#include <cstdio>

namespace solitaire {

engine::Ref<PopupController> PopupController::instance;

namespace {

void Place(engine::Transform* t, float x, float y) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t))
        rt->SetAnchoredPosition(engine::Vector2(x, y));
}

void Activate(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object)
        object->SetActive(on);
}

void ButtonSoundAfterStoppingTheWin() {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayWinGame(false);
        audio->PlayButton(true);
    }
}

} // namespace

// Minutes are not folded into hours: place 1 with 125 seconds gives "TOP 1   2:05s", and 3700
// seconds would read 61:40s.
std::string PopupController::TopString(int place, int seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "TOP %d   %d:%02ds", place, seconds / 60, seconds % 60);
    return text;
}

std::string PopupController::YourTimeString(int seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "Your Time : %d:%02ds", seconds / 60, seconds % 60);
    return text;
}

void PopupController::Awake() {
    instance = this;
}

bool PopupController::Shown() const {
    return Alpha && Alpha->alpha() == 1.0f;
}

void PopupController::ShowPopup(int time) {
    if (Alpha) {
        Alpha->SetAlpha(1);
        Alpha->SetBlocksRaycasts(true);
    }
    Activate(Panel, true);
    Place(transform(), 0, 150);
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    if (manager && manager->m_GameMode == SoluteSceneManager::GameMode::Arcade) {
        Activate(Stars, true);
        Activate(Retry, true);
        Activate(Star[0], true);
        // The first star is unconditional. A time below twice TIMERATE earns all three, one below
        // three times TIMERATE earns two, and a time exactly on a limit falls to the lower award.
        if (time < 2 * SoliteGameData::TIMERATE) {
            Activate(Star[1], true);
            Activate(Star[2], true);
        } else if (time < 3 * SoliteGameData::TIMERATE) {
            Activate(Star[1], true);
        }
        // CurrentLevel is raised by one for display and capped at the last level of the last map.
        // With NumberLevelShowPopUp at 20, a CurrentLevel of 19 gives n = 20 and opens the rate
        // popup; the test for a positive divisor avoids a modulo by zero.
        int n = std::min(manager->CurrentLevel + 1, manager->MapNumber * manager->LevelPerMap);
        if (Level)
            Level->SetText("Level " + std::to_string(n));
        if (n >= 1 && manager->NumberLevelShowPopUp > 0 && n % manager->NumberLevelShowPopUp == 0 && rate)
            rate->ShowPopUpRate();
        return;
    }
    Activate(Retry, false);
    Activate(TopScore, true);
    if (manager) {
        std::vector<int> top = manager->GetTopScore();
        // A place without a time keeps the text its label already had. The list must hold at least
        // three entries.
        for (int i = 0; i < 3; ++i)
            if (top[i] != SoluteSceneManager::EMPTY_TIME && Top[i])
                Top[i]->SetText(TopString(i + 1, top[i]));
    }
    if (YourScore)
        YourScore->SetText(YourTimeString(time));
    if (playGame)
        playGame->SaveGame();
}

void PopupController::HidePopup() {
    if (Alpha) {
        Alpha->SetAlpha(0);
        Alpha->SetBlocksRaycasts(false);
    }
    // The panel object stays active while hidden; opacity and distance do the hiding.
    Activate(Panel, true);
    Activate(Stars, false);
    Activate(TopScore, false);
    for (auto& star : Star)
        Activate(star, false);
    Place(transform(), 10000, 10000);
}

void PopupController::OnButtonNextClick() {
    ButtonSoundAfterStoppingTheWin();
    SoluteSceneManager* manager = SoluteSceneManager::instance.get();
    if (manager && manager->m_GameMode == SoluteSceneManager::GameMode::Arcade && playGame) {
        playGame->SaveGame();
        if (manager->map)
            manager->map->NextLevel();
    }
    HidePopup();
    Table* table = Table::GetInstance();
    if (table) {
        table->EnablekAllCard();
        table->ShowAnimationWIn();
    }
}

void PopupController::OnButtonRetryClick() {
    ButtonSoundAfterStoppingTheWin();
    HidePopup();
    if (Table* table = Table::GetInstance())
        table->ShowAnimationWIn();
}

} // namespace solitaire
