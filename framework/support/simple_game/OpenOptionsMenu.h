#pragma once
// A button that opens its options menu, or closes it when open.
#include "framework/support/simple_game/MenuButton.h"
#include "framework/support/simple_game/OptionsMenu.h"

namespace GameFramework::SimpleGame {

class OpenOptionsMenu : public MenuButton {
public:
    engine::Ref<OptionsMenu> optionsMenu;

protected:
    void OnClick() override {
        if (optionsMenu)
            optionsMenu->SetOpen(!optionsMenu->IsOpen());
    }
};

} // namespace GameFramework::SimpleGame
