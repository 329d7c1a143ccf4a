#pragma once
// The base of every bottle-game screen: a root component whose `rootView`
// child holds the visible content. A created window starts hidden.
#include "games/bottle_flip/ui/EScreenType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace bottle_flip {

class WindowUI : public engine::Behaviour {
public:
    // The animator's hashes of the triggers "show" and "hide".
    static int show_id();
    static int hide_id();

    EScreenType screenType = EScreenType::MainMenuScreen;
    engine::Ref<engine::GameObject> rootView;
    engine::ControlEvent<> hideBegin;
    engine::ControlEvent<> showBegin;
    engine::Ref<engine::Animator> animatorUI;

    EScreenType ScreenType() const { return screenType; }
    bool IsShown() const { return rootView && rootView->activeSelf(); }

    void Awake() override;
    void Start() override;

    virtual void OnCreated() {}
    virtual void OnStart() {}
    virtual void Show();
    virtual void Hide();
    virtual void ForceHide();
    virtual void GoBack();
    virtual void OnHideBegin();
    virtual void OnShowBegin();
};

} // namespace bottle_flip
