#pragma once
// A state of an AnimatorController: a clip played at a speed (times a float
// parameter when `speedParameter` is set), the transitions out of it and
// the state behaviours attached to it.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorStateTransition.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class AnimatorState {
public:
    AnimatorState(std::string name, std::shared_ptr<AnimationClip> clip);
    AnimatorState(const AnimatorState&) = delete;
    AnimatorState& operator=(const AnimatorState&) = delete;

    const std::string& name() const { return stateName; }
    int nameHash() const { return shortHash; }

    std::shared_ptr<AnimationClip> motion;
    float speed = 1.0f;
    // Empty: no multiplier.
    std::string speedParameter;
    std::string tag;

    AnimatorStateTransition& AddTransition(AnimatorState& destination);
    const std::vector<std::unique_ptr<AnimatorStateTransition>>& transitions() const { return transitionList; }

    // Returns the prototype so its fields can be set.
    template <class T> T& AddStateMachineBehaviour() {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T> && std::is_copy_constructible_v<T>);
        auto prototype = std::make_unique<T>();
        T& ref = *prototype;
        behaviours.push_back(
            {std::move(prototype), [](const StateMachineBehaviour& p) -> std::unique_ptr<StateMachineBehaviour> {
                 return std::make_unique<T>(static_cast<const T&>(p));
             }});
        return ref;
    }
    // Fresh copies of the prototypes, for one Animator.
    std::vector<std::unique_ptr<StateMachineBehaviour>> InstantiateBehaviours() const;

private:
    struct BehaviourPrototype {
        std::unique_ptr<StateMachineBehaviour> prototype;
        std::unique_ptr<StateMachineBehaviour> (*clone)(const StateMachineBehaviour&);
    };
    std::string stateName;
    int shortHash;
    std::vector<std::unique_ptr<AnimatorStateTransition>> transitionList;
    std::vector<BehaviourPrototype> behaviours;
};

} // namespace engine
