#pragma once
// Runs its action list on the button's onHold.
#include "framework/input/ButtonActionTrigger.h"

namespace UniButton {

class ButtonActionTrigger_OnHold : public ButtonActionTrigger {
protected:
    engine::Event<>& ButtonEvent(Button& source) const override { return source.onHold; }
};

} // namespace UniButton
