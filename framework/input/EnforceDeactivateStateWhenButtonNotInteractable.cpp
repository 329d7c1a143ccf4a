/*
 * Compares the animator's state on layer 0 with the UI button's interactable flag and pushes the
 * animator when they disagree.
 */
#include "framework/input/EnforceDeactivateStateWhenButtonNotInteractable.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace UniButton {

void EnforceDeactivateStateWhenButtonNotInteractable::UpdateState() {
    engine::Button* target = uiButton.get();
    if (!target)
        return;
    engine::Animator* animator = target->GetComponent<engine::Animator>();
    if (!animator)
        return;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (target->interactable()) {
        if (!state.IsName(target->animationTriggers.normalTrigger))
            animator->Update(0.0f);
        return;
    }
    // Leaving early avoids setting the trigger again in every frame.
    if (state.IsName(target->animationTriggers.disabledTrigger))
        return;
    animator->SetTrigger(target->animationTriggers.disabledTrigger);
    // A step of zero time lets the animator act on the trigger now without advancing the
    // animation.
    animator->Update(0.0f);
}

} // namespace UniButton
