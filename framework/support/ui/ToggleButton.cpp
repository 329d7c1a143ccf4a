/*
 * Subscribes only in play mode with a toggle present; listening records this, so OnDestroy removes
 * only what Awake added.
 */
#include "framework/support/ui/ToggleButton.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace UniUI {

void ToggleButton::Awake() {
    button = GetComponent<engine::Toggle>();
    if (button && engine::Application::isPlaying()) {
        changeListener = button->onValueChanged.AddListener([this](bool value) { OnValueChange(value); });
        listening = true;
    }
    // Runs with or without a toggle, so an override must allow for a null Button().
    OnAwake();
}

void ToggleButton::OnDestroy() {
    if (button && listening)
        button->onValueChanged.RemoveListener(changeListener);
}

} // namespace UniUI
