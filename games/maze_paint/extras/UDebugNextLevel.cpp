/*
 * Hides the button's object outside development builds; in one, Start wires the click to
 * OnButtonClick, which asks the WorldManager to win.
 */
#include "games/maze_paint/extras/UDebugNextLevel.h"

#include "games/maze_paint/levels/WorldManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace maze_paint {

void UDebugNextLevel::Start() {
    if (!engine::Application::isDevelopmentBuild()) {
        gameObject()->SetActive(false);
        return;
    }
    if (button) {
        engine::Ref<UDebugNextLevel> self = this;
        // The click tests self first, as the listener can still be held after this component is
        // gone.
        button->onClick.AddListener([self] {
            if (self)
                self->OnButtonClick();
        });
    }
}

void UDebugNextLevel::OnButtonClick() {
    if (WorldManager* world = WorldManager::GetInstance())
        world->WinGame();
}

} // namespace maze_paint
