#pragma once
// Keeps a UI button's animation in its disabled state while the button is
// not interactable (and re-evaluates it out of that state otherwise).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace UniButton {

class EnforceDeactivateStateWhenButtonNotInteractable : public engine::Behaviour {
public:
    engine::Ref<engine::Button> uiButton;

    void LateUpdate() override { UpdateState(); }

private:
    void UpdateState();
};

} // namespace UniButton
