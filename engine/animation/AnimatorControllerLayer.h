#pragma once
// One layer of an AnimatorController: its states, the transitions from any
// state, and the state it starts in (the first one added unless set).
// Layers are evaluated in order; a later layer's curves win.
#include "engine/animation/AnimatorState.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimatorControllerLayer {
public:
    explicit AnimatorControllerLayer(std::string name) : name(std::move(name)) {}
    AnimatorControllerLayer(const AnimatorControllerLayer&) = delete;
    AnimatorControllerLayer& operator=(const AnimatorControllerLayer&) = delete;

    std::string name;

    AnimatorState& AddState(const std::string& stateName, std::shared_ptr<AnimationClip> clip = nullptr);
    AnimatorStateTransition& AddAnyStateTransition(AnimatorState& destination);

    AnimatorState* FindState(int nameHash) const;
    AnimatorState* FindState(const std::string& stateName) const;
    const std::vector<std::unique_ptr<AnimatorState>>& states() const { return stateList; }
    const std::vector<std::unique_ptr<AnimatorStateTransition>>& anyStateTransitions() const { return anyList; }

    AnimatorState* defaultState() const { return defaultStatePtr; }
    void SetDefaultState(AnimatorState& state) { defaultStatePtr = &state; }

private:
    std::vector<std::unique_ptr<AnimatorState>> stateList;
    std::vector<std::unique_ptr<AnimatorStateTransition>> anyList;
    AnimatorState* defaultStatePtr = nullptr;
};

} // namespace engine
