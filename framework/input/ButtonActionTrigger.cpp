/*
 * Awake subscribes OnEvent to the button event the subclass picks.
 */
#include "framework/input/ButtonActionTrigger.h"

namespace UniButton {

void ButtonActionTrigger::Awake() {
    if (Button* source = button.get())
        token = ButtonEvent(*source).Subscribe([this] { OnEvent(); });
}

} // namespace UniButton
