#pragma once
// Placed on the last state of an outro: entering it ends the deactivation of
// the ActivationController_Animator on the animator's object.
#include "engine/animation/StateMachineBehaviour.h"

namespace UniActivation {

class ActivationController_Animator_DeactivateAnimationEnd : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
};

} // namespace UniActivation
