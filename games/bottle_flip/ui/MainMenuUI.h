#pragma once
// The main menu, shown over the built level while the game manager is in its
// main-menu state: Play, the shop, the settings panel with the sound switch,
// the alternate camera switch and the gem total.
#include "games/bottle_flip/ui/WindowUI.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine

namespace bottle_flip {

class SettingsPanel;

class MainMenuUI : public WindowUI {
public:
    MainMenuUI() { screenType = EScreenType::MainMenuScreen; }

    // Set in the scene.
    engine::Ref<engine::RectTransform> topPanelRectTr;
    engine::Ref<engine::Text> diamondsValueText;
    engine::Ref<SettingsPanel> settingsPanel;
    engine::Ref<engine::Image> soundIcon;
    std::shared_ptr<engine::Sprite> soundOnSprite;
    std::shared_ptr<engine::Sprite> soundOffSprite;

    void OnCreated() override;
    void OnShowBegin() override;
    void Update() override {}

    void OnChangeGems(int gems);
    void OnPlayClick();
    void OnShopBtnClick();
    void OnSettingsBtnClick();
    void OnSoundBtnClick();
    void UpdateSoundButton();
    void OnVibroBtnClick();
    void UpdateVibroButton() {}
    void OnAlternateCameraModeBtnClick();
    void CheckStateEnaughMoneyIcon() {}

private:
    engine::Subscription gemsSubscription;
};

} // namespace bottle_flip
