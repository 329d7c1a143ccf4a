#pragma once
// An activation with an animated outro: activating enables the animator and
// the object; deactivating sets the "deactive" trigger, and the outro reports
// its end (DeactivateAnimationEnd from an animation event, or the state
// behaviour ActivationController_Animator_DeactivateAnimationEnd), which then
// switches the animator and the object off.
#include "framework/support/activation/ActivationControllerBase.h"

#include "engine/animation/Animator.h"

#include <string>

namespace UniActivation {

class ActivationController_Animator : public ActivationControllerBase {
public:
    bool controlAnimatorActivation = true;
    bool controlObjectActivation = true;
    std::string deactiveTriggerName = "deactive";
    engine::Ref<engine::Animator> animator;

    void DeactivateAnimationEnd() { NotifyRuntimeDeactivationEnd(); }

protected:
    void OnActiveChange() override;
    void OnDeactivationEnd() override;
};

} // namespace UniActivation
