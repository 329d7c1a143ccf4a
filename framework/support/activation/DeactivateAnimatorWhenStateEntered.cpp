/*
 * Switches the animator off directly on entry, without the zero-time update that
 * AnimatorStateDeactivator can run first.
 */
#include "framework/support/activation/DeactivateAnimatorWhenStateEntered.h"

#include "engine/animation/Animator.h"

namespace UniActivation {

void DeactivateAnimatorWhenStateEntered::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                                      int) {
    animator.SetEnabled(false);
}

} // namespace UniActivation
