/*
 * Offers the player a revive each time the screen is shown. OnShowBegin restarts the countdown and
 * fills in the level progress and gem total, and Update brings in the no-thanks button from that
 * countdown. From there one press asks for a rewarded video, and the other leaves for the
 * end-of-game screen.
 */
#include "games/bottle_flip/ui/SecondChanceScreen.h"

#include "games/bottle_flip/core/BootleGameManager.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/GamePlayControl.h"
#include "games/bottle_flip/core/LevelProgressControl.h"
#include "games/bottle_flip/ui/BottleUIManager.h"
#include "games/bottle_flip/ui/GameOverUI.h"

#include "hub/AdsAll.h"
#include "hub/MyAds.h"
#include "hub/MyTipView.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <string>

namespace bottle_flip {

void SecondChanceScreen::OnShowBegin() {
    SecondChanceStart();
    float progress = 0.0f;
    // Without a running level or its progress control the label falls back to 0%.
    if (GamePlayControl::Instance && GamePlayControl::Instance->ProgressControl())
        progress = GamePlayControl::Instance->ProgressControl()->CurrentProgressNormalized;
    if (completePercentText)
        completePercentText->SetText(std::to_string(GameOverUI::WholePercent(progress)) + "%");
    if (diamondsValueText)
        diamondsValueText->SetText(std::to_string(GameData::Instance().Gems));
}

void SecondChanceScreen::SecondChanceStart() {
    // The button is hidden again here because the previous showing may have left it visible.
    secondChanceCounter = secondChanceTime;
    if (noThanksBtn)
        noThanksBtn->SetActive(false);
}

void SecondChanceScreen::Update() {
    secondChanceCounter -= engine::Time::deltaTime();
    // With the defaults the button appears once the counter has dropped from 3.0 to 2.0. The
    // counter runs on below zero, and nothing else here depends on it.
    if (secondChanceCounter <= secondChanceTime - showThanksDelay && noThanksBtn)
        noThanksBtn->SetActive(true);
}

void SecondChanceScreen::OnSecondChanceClick() {
    hub::AdsAll* ads = hub::AdsAll::Instance.get();
    // The screen stays open on both branches; without a video the player only gets a tip and can
    // press again.
    if (ads && ads->CheckVideoAvailable()) {
        // The revive pays out only for a video asked for here.
        if (BootleGameManager* manager = BootleGameManager::Instance())
            manager->ReviveRequested();
        ads->ShowVideo();
    } else {
        hub::MyTipView::ShowTips("Video not available! Try Again with wifi");
    }
    engine::Log("[SecondChanceScreen::OnSecondChanceClick] Second chance");
}

void SecondChanceScreen::OnNoThanksBtnClick() {
    if (hub::MyAds* ads = hub::MyAds::GetInstance())
        ads->Show(hub::MyAds::_SHOW_MIDLE_RIGHT);
    if (hub::AdsAll::Instance)
        hub::AdsAll::Instance->ShowInterstitial();
    engine::Log("[SecondChanceScreen::OnNoThanksBtnClick] No ads");
    if (noThanksBtn)
        noThanksBtn->SetActive(false);
    BottleUIManager::ShowScreen(EScreenType::GameOverScreen);
}

} // namespace bottle_flip
