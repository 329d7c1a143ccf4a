/*
 * Connects the toggle on the object to OnValueChange and keeps the listener's id for removal in
 * OnDestroy.
 */
#include "framework/support/simple_game/ToggleButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace GameFramework::SimpleGame {

void ToggleButton::Awake() {
    button = GetComponent<engine::Toggle>();
    if (button)
        changeListener = button->onValueChanged.AddListener([this](bool value) { OnValueChange(value); });
    else
        engine::LogWarning(engine::Str(name(), " (", TypeName(), ") : no toggle on its object"));
    // Called even when no toggle was found, so an override cannot count on one.
    OnCreated();
}

void ToggleButton::OnDestroy() {
    if (button)
        button->onValueChanged.RemoveListener(changeListener);
}

} // namespace GameFramework::SimpleGame
