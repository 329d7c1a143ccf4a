/*
 * Adds states and transitions to a layer and finds states by hash; each object has its own
 * allocation, so returned references and the destinations of transitions stay valid as the lists
 * grow.
 */
#include "engine/animation/AnimatorControllerLayer.h"

#include "engine/animation/Animator.h"

namespace engine {

AnimatorState& AnimatorControllerLayer::AddState(const std::string& stateName, std::shared_ptr<AnimationClip> clip) {
    stateList.push_back(std::make_unique<AnimatorState>(stateName, std::move(clip)));
    AnimatorState& state = *stateList.back();
    if (!defaultStatePtr)
        defaultStatePtr = &state;
    return state;
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(AnimatorState& destination) {
    anyList.push_back(std::make_unique<AnimatorStateTransition>(&destination));
    return *anyList.back();
}

AnimatorState* AnimatorControllerLayer::FindState(int nameHash) const {
    // Matches the state name alone or prefixed with the layer, such as Idle or Base Layer.Idle;
    // the state added first wins.
    for (const auto& s : stateList)
        if (s->nameHash() == nameHash || Animator::StringToHash(name + "." + s->name()) == nameHash)
            return s.get();
    return nullptr;
}

AnimatorState* AnimatorControllerLayer::FindState(const std::string& stateName) const {
    return FindState(Animator::StringToHash(stateName));
}

} // namespace engine
