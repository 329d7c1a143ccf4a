/*
 * Runs the main menu: its button handlers start the game, open the shop, toggle the settings panel
 * and flip player options. The options live in GameData, and each flip is followed by a Save. The
 * sound icon and the gem total are drawn from GameData when the screen is shown and again after a
 * change.
 */
#include "games/bottle_flip/ui/MainMenuUI.h"

#include "games/bottle_flip/core/BootleGameManager.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/ui/BottleUIManager.h"
#include "games/bottle_flip/ui/SettingsPanel.h"

#include "hub/MyAds.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace bottle_flip {

void MainMenuUI::OnCreated() {
    gemsSubscription = GameData::Instance().OnChangeGems.Subscribe([this](int gems) { OnChangeGems(gems); });
    BottleUIManager* ui = BottleUIManager::Instance();
    // A narrow screen moves the top panel to y -160 and keeps its x.
    if (ui && ui->IsNarrowScreen() && topPanelRectTr)
        topPanelRectTr->SetAnchoredPosition(engine::Vector2(topPanelRectTr->anchoredPosition().x, -160.0f));
}

void MainMenuUI::OnShowBegin() {
    UpdateSoundButton();
    // The 0 is a dummy: the handler ignores it and reads the current total.
    OnChangeGems(0);
}

void MainMenuUI::OnChangeGems(int) {
    if (diamondsValueText)
        diamondsValueText->SetText(std::to_string(GameData::Instance().Gems));
}

void MainMenuUI::OnPlayClick() {
    // The ad request goes out before the game starts, and play starts even if there is no ads
    // instance.
    if (hub::MyAds* ads = hub::MyAds::GetInstance())
        ads->Show(hub::MyAds::_SHOW_TOP_RIGHT);
    if (BootleGameManager* manager = BootleGameManager::Instance())
        manager->StartGame();
}

void MainMenuUI::OnShopBtnClick() {
    engine::Log("[MainMenuUI::OnShopBtnClick]");
    BottleUIManager::ShowScreen(EScreenType::ShopScreen);
}

void MainMenuUI::OnSettingsBtnClick() {
    engine::Log("[MainMenuUI::OnSettingsBtnClick]");
    if (settingsPanel)
        settingsPanel->ChangeSate();
}

void MainMenuUI::OnSoundBtnClick() {
    engine::Log("[MainMenuUI::OnSoundBtnClick]");
    GameData& data = GameData::Instance();
    data.SetSoundIsOn(!data.SoundIsOn());
    data.Save();
    // The icon follows no subscription here, so it has to be redrawn after the flip.
    UpdateSoundButton();
}

void MainMenuUI::UpdateSoundButton() {
    if (soundIcon)
        soundIcon->SetSprite(GameData::Instance().SoundIsOn() ? soundOnSprite : soundOffSprite);
}

// No icon here depends on this option, so it is only flipped and saved.
void MainMenuUI::OnVibroBtnClick() {
    engine::Log("[MainMenuUI::OnVibroBtnClick]");
    GameData& data = GameData::Instance();
    data.vibroIsOn = !data.vibroIsOn;
    data.Save();
}

void MainMenuUI::OnAlternateCameraModeBtnClick() {
    GameData& data = GameData::Instance();
    data.SetAlternateCameraModeEnabled(!data.AlternateCameraModeEnabled());
    data.Save();
}

} // namespace bottle_flip
