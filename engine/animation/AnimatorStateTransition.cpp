/*
 * Adds conditions to a transition, hashing the parameter name once at that point and returning the
 * transition so calls can be chained.
 */
#include "engine/animation/AnimatorStateTransition.h"

#include "engine/animation/Animator.h"

namespace engine {

AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode, float threshold,
                                                               const std::string& parameter) {
    conditions.push_back({mode, parameter, threshold, Animator::StringToHash(parameter)});
    return *this;
}

} // namespace engine
