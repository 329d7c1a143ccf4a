#pragma once
// Runs its action list on the button's onClick.
#include "framework/input/ButtonActionTrigger.h"

namespace UniButton {

class ButtonActionTrigger_OnClick : public ButtonActionTrigger {
protected:
    engine::Event<>& ButtonEvent(Button& source) const override { return source.onClick; }
};

} // namespace UniButton
