#pragma once
// Runs its action list on the button's onUp.
#include "framework/input/ButtonActionTrigger.h"

namespace UniButton {

class ButtonActionTrigger_OnUp : public ButtonActionTrigger {
protected:
    engine::Event<>& ButtonEvent(Button& source) const override { return source.onUp; }
};

} // namespace UniButton
