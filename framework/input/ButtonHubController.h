#pragma once
// Merges several buttons into one: the controlled button is held while any
// input is held, and the way the last input lets go (release or cancel)
// decides between a click and a cancel. Empty or destroyed inputs are skipped.
#include "framework/input/Button.h"

#include "engine/core/Ref.h"

#include <vector>

namespace UniButton {

class ButtonHubController : public engine::Behaviour {
public:
    engine::Ref<Button> controlledButton;
    std::vector<engine::Ref<Button>> inputButtons;

    void Awake() override;
    void OnDestroy() override;

private:
    bool IsAtLeastAButtonPressed() const;
    bool IsDeactivated() const;
    void UpdateControlledButtonState(bool canceled);
    void OnButtonStateChange(Button* sender, bool canceled);
    void OnControlledButtonEnable();

    engine::Subscription controlledEnable;
    std::vector<engine::Subscription> inputStateChanges;
};

} // namespace UniButton
