#pragma once
// Forwards parameters to an animator; a trigger set with resetOnNextFrame is
// seen by the animator's update of the same frame and reset after all
// per-frame updates, so it cannot fire a later transition by surprise.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace UniAnimator {

class EnhancedAnimatorController : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;

    void SetTrigger(const std::string& name, bool resetOnNextFrame);
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);

    void LateUpdate() override;

private:
    std::vector<std::string> triggerToResetNames;
};

} // namespace UniAnimator
