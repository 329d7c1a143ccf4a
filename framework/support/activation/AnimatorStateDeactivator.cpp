/*
 * Switches an animator off from its own state callback.
 */
#include "framework/support/activation/AnimatorStateDeactivator.h"

#include "engine/animation/Animator.h"

namespace UniActivation {

void AnimatorStateDeactivator::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // The zero-time update can enter the state again; that nested call stops here and the outer
    // one does the switch-off.
    if (forceUpdate)
        return;
    if (forceUpdateBeforeDeactivation) {
        forceUpdate = true;
        animator.Update(0.0f);
        forceUpdate = false;
    }
    animator.SetEnabled(false);
}

} // namespace UniActivation
