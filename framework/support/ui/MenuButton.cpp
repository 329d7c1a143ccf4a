/*
 * Awake subscribes a lambda that captures this and keeps the returned id, so that OnDestroy can
 * remove that listener.
 */
#include "framework/support/ui/MenuButton.h"

#include "engine/core/GameObject.h"

namespace UniUI {

void MenuButton::Awake() {
    button = GetComponent<engine::Button>();
    if (button)
        clickListener = button->onClick.AddListener([this] { OnClick(); });
}

void MenuButton::OnDestroy() {
    if (button)
        button->onClick.RemoveListener(clickListener);
}

} // namespace UniUI
