/*
 * Finds the animator on its own object at an enable where none is set, then switches it on.
 */
#include "framework/support/animator/ActivateAnimatorWhenEnabled.h"

#include "engine/core/GameObject.h"

namespace UniAnimator {

void ActivateAnimatorWhenEnabled::OnEnable() {
    if (!animator)
        animator = GetComponent<engine::Animator>();
    if (animator)
        animator->SetEnabled(true);
}

} // namespace UniAnimator
