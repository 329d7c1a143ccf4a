#pragma once
// Entering the state switches the animator off, optionally after letting it
// apply the state once (a zero-time evaluation, guarded against re-entry).
#include "engine/animation/StateMachineBehaviour.h"

namespace UniActivation {

class AnimatorStateDeactivator : public engine::StateMachineBehaviour {
public:
    bool forceUpdateBeforeDeactivation = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override;

private:
    bool forceUpdate = false;
};

} // namespace UniActivation
