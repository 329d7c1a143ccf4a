#pragma once
// A state machine for Animators, built in code and shared between animators
// by std::shared_ptr (each Animator keeps its own parameter values and
// current states). It starts with one layer, "Base Layer"; the state and
// any-state helpers below work on that layer.
#include "engine/animation/AnimatorControllerLayer.h"
#include "engine/animation/AnimatorControllerParameter.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimatorController {
public:
    AnimatorController();
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    std::string name;

    // A second parameter of the same name is ignored with a warning.
    void AddParameter(const std::string& parameterName, AnimatorControllerParameterType type);
    void AddParameter(AnimatorControllerParameter parameter);
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameterList; }

    AnimatorControllerLayer& AddLayer(const std::string& layerName);
    AnimatorControllerLayer& layer(int index) const { return *layerList.at(static_cast<std::size_t>(index)); }
    int layerCount() const { return static_cast<int>(layerList.size()); }

    AnimatorState& AddState(const std::string& stateName, std::shared_ptr<AnimationClip> clip = nullptr) {
        return layer(0).AddState(stateName, std::move(clip));
    }
    AnimatorStateTransition& AddAnyStateTransition(AnimatorState& destination) {
        return layer(0).AddAnyStateTransition(destination);
    }

private:
    std::vector<AnimatorControllerParameter> parameterList;
    std::vector<std::unique_ptr<AnimatorControllerLayer>> layerList;
};

} // namespace engine
