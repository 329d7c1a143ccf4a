/*
 * Switches the animator and object on directly, but on deactivation only fires the outro trigger
 * and leaves the switch-off to OnDeactivationEnd.
 */
#include "framework/support/activation/ActivationController_Animator.h"

#include "engine/core/GameObject.h"

namespace UniActivation {

void ActivationController_Animator::OnActiveChange() {
    engine::Animator* a = animator.get();
    if (active) {
        if (controlAnimatorActivation && a)
            a->SetEnabled(true);
        if (controlObjectActivation)
            gameObject()->SetActive(true);
    } else if (a && a->isActiveAndEnabled()) {
        a->SetTrigger(deactiveTriggerName);
    }
}

// Called before onDeactivationEnd is raised, so listeners of that event run after the switch-off.
void ActivationController_Animator::OnDeactivationEnd() {
    if (controlAnimatorActivation && animator)
        animator->SetEnabled(false);
    if (controlObjectActivation)
        gameObject()->SetActive(false);
}

} // namespace UniActivation
