#pragma once
// Entering the state it is placed on switches the animator off.
#include "engine/animation/StateMachineBehaviour.h"

namespace UniActivation {

class DeactivateAnimatorWhenStateEntered : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;
};

} // namespace UniActivation
