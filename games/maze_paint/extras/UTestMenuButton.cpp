/*
 * Hides its object unless DebugHelper reports a debug build; otherwise Start wires the click that
 * loads the test menu scene.
 */
#include "games/maze_paint/extras/UTestMenuButton.h"

#include "helpers/DebugHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

namespace maze_paint {

void UTestMenuButton::Start() {
    if (!helpers::DebugHelper::isDebugBuild()) {
        gameObject()->SetActive(false);
        // Returning here leaves the hidden button without a listener.
        return;
    }
    if (button) {
        engine::Ref<UTestMenuButton> self = this;
        button->onClick.AddListener([self] {
            if (self)
                self->OnButtonClick();
        });
    }
}

void UTestMenuButton::OnButtonClick() {
    engine::SceneManager::LoadScene(TEST_MENU_SCENE);
}

} // namespace maze_paint
