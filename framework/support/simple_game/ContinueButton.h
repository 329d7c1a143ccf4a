#pragma once
// The continue panel's button: asks the continue manager for a continue.
#include "framework/support/simple_game/MenuButton.h"

namespace GameFramework::SimpleGame {

class ContinueButton : public MenuButton {
protected:
    void OnClick() override;
};

} // namespace GameFramework::SimpleGame
