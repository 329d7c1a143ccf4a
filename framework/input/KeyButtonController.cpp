/*
 * Polls the named inputs each Update and turns them into Press, Release and Cancel calls on the
 * controlled button. The buttonEnabled flag remembers the last seen state, so a button that
 * becomes disabled is cancelled once.
 */
#include "framework/input/KeyButtonController.h"

#include "framework/input/InputManager.h"

namespace UniButton {

// The next Update that finds the button enabled sets the flag again, so this ends the present
// press without blocking later ones.
void KeyButtonController::Cancel() {
    CancelButton();
    buttonEnabled = false;
}

void KeyButtonController::Update() {
    const Button* button = controlledButton.get();
    // A missing button counts as enabled; UpdateKey then returns early.
    const bool enabledNow = !button || button->enabled();
    if (enabledNow != buttonEnabled) {
        if (enabledNow) {
            buttonEnabled = true;
            UpdateKey();
        } else {
            Cancel();
        }
    } else if (buttonEnabled) {
        UpdateKey();
    }
}

void KeyButtonController::UpdateKey() {
    Button* button = controlledButton.get();
    if (!button)
        return;
    // With two keys held, letting go of one keeps the button pressed.
    if (button->Pressed() && !IsAtLeastAKeyPressed())
        button->Release();
    else if (!button->Pressed() && IsAtLeastAKeyDown())
        button->Press();
}

bool KeyButtonController::IsAtLeastAKeyPressed() const {
    for (const std::string& key : keys)
        if (InputManager::GetButton(key))
            return true;
    return false;
}

bool KeyButtonController::IsAtLeastAKeyDown() const {
    for (const std::string& key : keys)
        if (InputManager::GetButtonDown(key))
            return true;
    return false;
}

void KeyButtonController::CancelButton() {
    if (Button* button = controlledButton.get())
        button->Cancel();
}

} // namespace UniButton
