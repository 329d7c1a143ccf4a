#pragma once
// Opens the test menu; shown only where the debug helper allows debug tools.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
}

namespace maze_paint {

class UTestMenuButton : public engine::Behaviour {
public:
    static constexpr const char* TEST_MENU_SCENE = "_TestMenuScene";

    // Kept for the scene; the click loads TEST_MENU_SCENE.
    std::string testMenuSceneName = TEST_MENU_SCENE;
    engine::Ref<engine::Button> button;

    UTestMenuButton() = default;

    void Start() override;
    void OnButtonClick();
};

} // namespace maze_paint
