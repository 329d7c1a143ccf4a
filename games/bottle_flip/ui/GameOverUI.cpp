/*
 * Fills the end-of-game screen when it is shown and routes a press on it. OnShowBegin reads the
 * result from the in-level controller into WinStatus, which picks the header, the fade and the
 * reward label, and later decides whether OnPointerClick asks the game manager for the next level
 * or a restart. The gem total is refreshed on show and through the subscription made in OnCreated.
 */
#include "games/bottle_flip/ui/GameOverUI.h"

#include "games/bottle_flip/core/BootleGameManager.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/GamePlayControl.h"
#include "games/bottle_flip/core/LevelProgressControl.h"
#include "games/bottle_flip/ui/BottleUIManager.h"
#include "games/bottle_flip/ui/FlyingsGems.h"

#include "hub/AdsAll.h"
#include "hub/MyRate.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace bottle_flip {

engine::Ref<GameOverUI> GameOverUI::instance;

int GameOverUI::WholePercent(float normalized) {
    // 0.996 gives 99, so a run just short of the end does not read as 100%.
    return static_cast<int>(normalized * 100.0f);
}

void GameOverUI::OnCreated() {
    SetInstance(this);
    if (btnReward) {
        engine::Ref<GameOverUI> self = this;
        btnReward->onClick.AddListener([self] {
            if (self)
                self->OnRewardCollect();
        });
    }
    gemsSubscription = GameData::Instance().OnChangeGems.Subscribe([this](int gems) { OnChangeGems(gems); });
}

// The argument is ignored and the total is read from GameData, which is why OnShowBegin can pass
// 0.
void GameOverUI::OnChangeGems(int) {
    if (diamondsValueText)
        diamondsValueText->SetText(std::to_string(GameData::Instance().Gems));
}

void GameOverUI::OnShowBegin() {
    if (flyingGems)
        flyingGems->Hide();
    BottleUIManager* ui = BottleUIManager::Instance();
    GamePlayControl* gamePlay = ui ? ui->GamePlay() : nullptr;
    // Without a screen manager or an in-level controller the result counts as a loss.
    WinStatus = gamePlay && gamePlay->IsWon;
    BootleGameManager* manager = BootleGameManager::Instance();
    if (manager)
        manager->SetSessionGamesPlayed(manager->SessionGamesPlayed() + 1);
    // HideRewardButton may have switched it off during an earlier show.
    if (btnReward)
        btnReward->gameObject()->SetActive(true);
    OnChangeGems(0);
    if (gemsLabel) {
        gemsLabel->gameObject()->SetActive(WinStatus);
        gemsLabel->SetText("+" + std::to_string(manager ? manager->GemsReward() : 0));
    }
    if (WinStatus) {
        if (fadeAnimator)
            fadeAnimator->SetTrigger("Fade");
        if (txtHeader)
            txtHeader->SetText("LEVEL COMPLETED!");
    } else {
        // A loss triggers "Idle" while a revive is needed and "Fade" otherwise, including when
        // there is no manager.
        if (fadeAnimator)
            fadeAnimator->SetTrigger(manager && manager->NeedRevive() ? "Idle" : "Fade");
        float progress = 0.0f;
        if (GamePlayControl::Instance && GamePlayControl::Instance->ProgressControl())
            progress = GamePlayControl::Instance->ProgressControl()->CurrentProgressNormalized;
        if (txtHeader)
            txtHeader->SetText(std::to_string(WholePercent(progress)) + "% COMPLETED");
    }
    // The count was already raised above, so the fifth show lands here and skips the interstitial,
    // even if there is no rate popup instance.
    if (manager && manager->SessionGamesPlayed() == 5) {
        if (hub::MyRate* rate = hub::MyRate::GetInstance())
            rate->Show();
    } else if (hub::AdsAll::Instance) {
        hub::AdsAll::Instance->ShowInterstitial();
    }
}

void GameOverUI::OnPointerClick(engine::PointerEventData&) {
    BootleGameManager* manager = BootleGameManager::Instance();
    if (!manager)
        return;
    if (WinStatus)
        manager->LevelNext();
    else
        manager->LevelRestart();
}

void GameOverUI::HideRewardButton() {
    if (btnReward)
        btnReward->gameObject()->SetActive(false);
}

void GameOverUI::CloseAndProceedToMainMenu() {
    Hide();
}

} // namespace bottle_flip
