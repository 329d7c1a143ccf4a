#pragma once
// The solitaire's home screen: Arcade (the map), Classic (the play screen),
// More (the maker's other apps in the store), Settings, Home (the first
// scene of the build), Quit (ends the program) and Back (the hub's return).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace solitaire {

class SoluteHomeController : public engine::Behaviour {
public:
    static engine::Ref<SoluteHomeController> instance;
    // The store-search link of More: prefix and encoded company name.
    static std::string MoreLink();

    void Awake() override;
    void ShowHome(bool isplay);
    void HideHome();
    bool InView() const;
    void OnButtonArcadeClick();
    void OnButtonClassisClick();
    void OnButtonMoreClick();
    void ButtonSettingClick();
    void ButtonHomeClick();
    void ButtonBackClick();

    engine::Ref<engine::CanvasGroup> Alpha;
    bool isPlayGame = false;
};

} // namespace solitaire
