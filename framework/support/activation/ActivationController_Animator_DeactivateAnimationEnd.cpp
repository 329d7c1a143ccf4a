/*
 * Passes the entry of an animator state on to the controller beside the animator, which then runs
 * its end-of-deactivation steps. Without such a controller the entry has no effect.
 */
#include "framework/support/activation/ActivationController_Animator_DeactivateAnimationEnd.h"

#include "framework/support/activation/ActivationController_Animator.h"

#include "engine/core/GameObject.h"

namespace UniActivation {

void ActivationController_Animator_DeactivateAnimationEnd::OnStateEnter(engine::Animator& animator,
                                                                        const engine::AnimatorStateInfo&, int) {
    if (auto* controller = animator.GetComponent<ActivationController_Animator>())
        controller->DeactivateAnimationEnd();
}

} // namespace UniActivation
