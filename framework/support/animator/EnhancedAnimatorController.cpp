/*
 * Relays triggers, bools and floats to the animator, and queues the names of one-frame triggers
 * until LateUpdate resets them.
 */
#include "framework/support/animator/EnhancedAnimatorController.h"

namespace UniAnimator {

void EnhancedAnimatorController::SetTrigger(const std::string& name, bool resetOnNextFrame) {
    if (resetOnNextFrame)
        triggerToResetNames.push_back(name);
    if (animator)
        animator->SetTrigger(name);
}

void EnhancedAnimatorController::SetBool(const std::string& name, bool value) {
    if (animator)
        animator->SetBool(name, value);
}

void EnhancedAnimatorController::SetFloat(const std::string& name, float value) {
    if (animator)
        animator->SetFloat(name, value);
}

void EnhancedAnimatorController::LateUpdate() {
    if (animator)
        for (const std::string& name : triggerToResetNames)
            animator->ResetTrigger(name);
    // Emptied even without an animator, so names queued meanwhile are not reset on one assigned
    // later.
    triggerToResetNames.clear();
}

} // namespace UniAnimator
