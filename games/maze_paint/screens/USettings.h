#pragma once
// The settings popup: three stored switches (sound, vibration, dark mode)
// and the way to the themes popup, whose attention marker goes for good once
// the themes popup has been opened.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace helpers {
class UToggleButton;
}

namespace maze_paint {

class PlayerAccount;
class UAnimatedPopup;

class USettings : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> themesAttentionMarker;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<helpers::UToggleButton> sfxButton, vibroButton, darkModeButton;
    engine::Ref<engine::Button> themesButton;
    engine::Ref<UAnimatedPopup> settingsPopup, themesPopup;

    USettings() = default;

    void Start() override;
    void OpenSettingsPopup();
    void OnThemeButtonClick();
    void UpdateUI(bool display);

private:
    engine::Ref<PlayerAccount> _playerAccount;
};

} // namespace maze_paint
