/*
 * Looks up the button on the object once and routes its clicks to the virtual OnClick.
 */
#include "framework/support/simple_game/MenuButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace GameFramework::SimpleGame {

void MenuButton::Awake() {
    // A repeated Awake would add a second listener, while OnDestroy removes only the last one
    // stored.
    if (created)
        return;
    created = true;
    button = GetComponent<engine::Button>();
    if (button)
        clickListener = button->onClick.AddListener([this] { OnClick(); });
    else
        engine::LogWarning(engine::Str(name(), " (", TypeName(), ") : no button on its object"));
    OnCreated();
}

void MenuButton::OnDestroy() {
    if (button)
        button->onClick.RemoveListener(clickListener);
    if (created)
        OnCreatedEnd();
}

} // namespace GameFramework::SimpleGame
