#pragma once
// The title panel: start (to the home screen) and settings (opened from
// home). Nothing shows it; it is built with the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace solitaire {

class MainMenuController : public engine::Behaviour {
public:
    void ShowHome();
    void HideHome();
    void OnStartGameClick();
    void OnSettingClick();

    engine::Ref<engine::CanvasGroup> HomeMenu;
};

} // namespace solitaire
