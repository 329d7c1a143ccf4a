#pragma once
// Switches the animator (its own object's when none is set) on whenever it is
// enabled.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace UniAnimator {

class ActivateAnimatorWhenEnabled : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;

    void OnEnable() override;
};

} // namespace UniAnimator
