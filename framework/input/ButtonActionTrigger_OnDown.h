#pragma once
// Runs its action list on the button's onDown.
#include "framework/input/ButtonActionTrigger.h"

namespace UniButton {

class ButtonActionTrigger_OnDown : public ButtonActionTrigger {
protected:
    engine::Event<>& ButtonEvent(Button& source) const override { return source.onDown; }
};

} // namespace UniButton
