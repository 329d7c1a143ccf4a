/*
 * Keeps the controlled button in step with its inputs. Each input's state change leads to
 * UpdateControlledButtonState, which compares "is some input pressed" with the controlled button's
 * own state and calls Press, Release or Cancel only when the two differ. No copy of the pressed
 * state is kept here, so a repeated call changes nothing.
 */
#include "framework/input/ButtonHubController.h"

#include "engine/core/GameObject.h"

namespace UniButton {

void ButtonHubController::Awake() {
    if (Button* controlled = controlledButton.get())
        controlledEnable = controlled->onEnable.Subscribe([this] { OnControlledButtonEnable(); });
    // An input held before the subscriptions below exist has already sent its change, so the state
    // is applied once by hand.
    UpdateControlledButtonState(false);
    for (const engine::Ref<Button>& input : inputButtons)
        if (Button* button = input.get())
            inputStateChanges.push_back(button->onStateChange.Subscribe(
                [this](Button* sender, bool canceled) { OnButtonStateChange(sender, canceled); }));
}

void ButtonHubController::OnDestroy() {
    controlledEnable.Reset();
    inputStateChanges.clear();
}

bool ButtonHubController::IsAtLeastAButtonPressed() const {
    for (const engine::Ref<Button>& input : inputButtons)
        if (const Button* button = input.get(); button && button->Pressed())
            return true;
    return false;
}

bool ButtonHubController::IsDeactivated() const {
    const Button* controlled = controlledButton.get();
    if (!controlled || !controlled->enabled() || !controlled->gameObject()->activeInHierarchy())
        return true;
    return !enabled() || !gameObject()->activeInHierarchy();
}

void ButtonHubController::UpdateControlledButtonState(bool canceled) {
    Button* controlled = controlledButton.get();
    if (!controlled)
        return;
    const bool anyInput = IsAtLeastAButtonPressed();
    // With two inputs held, letting one go leaves anyInput true and nothing happens; the second
    // one's canceled flag then picks Cancel or Release.
    if (controlled->Pressed() && !anyInput) {
        if (canceled)
            controlled->Cancel();
        else
            controlled->Release();
    } else if (!controlled->Pressed() && anyInput) {
        controlled->Press();
    }
}

void ButtonHubController::OnButtonStateChange(Button*, bool canceled) {
    // Changes are dropped while either side is inactive; the inputs are read afresh when the
    // controlled button is enabled again.
    if (!IsDeactivated())
        UpdateControlledButtonState(canceled);
}

void ButtonHubController::OnControlledButtonEnable() {
    UpdateControlledButtonState(false);
}

} // namespace UniButton
