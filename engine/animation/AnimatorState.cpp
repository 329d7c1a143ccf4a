/*
 * Builds an animator state, owns the transitions that leave it and copies its behaviour prototypes
 * through the clone function stored beside each one.
 */
#include "engine/animation/AnimatorState.h"

#include "engine/animation/Animator.h"

namespace engine {

// The hash is taken from stateName because name has been moved from, so stateName must stay
// declared before shortHash.
AnimatorState::AnimatorState(std::string name, std::shared_ptr<AnimationClip> clip)
    : motion(std::move(clip)), stateName(std::move(name)), shortHash(Animator::StringToHash(stateName)) {}

AnimatorStateTransition& AnimatorState::AddTransition(AnimatorState& destination) {
    transitionList.push_back(std::make_unique<AnimatorStateTransition>(&destination));
    return *transitionList.back();
}

std::vector<std::unique_ptr<StateMachineBehaviour>> AnimatorState::InstantiateBehaviours() const {
    std::vector<std::unique_ptr<StateMachineBehaviour>> copies;
    copies.reserve(behaviours.size());
    for (const auto& b : behaviours)
        copies.push_back(b.clone(*b.prototype));
    return copies;
}

} // namespace engine
