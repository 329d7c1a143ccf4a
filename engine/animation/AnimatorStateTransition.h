#pragma once
// A way from one state (or from any state) to a destination. It fires when
// all its conditions hold and, with `hasExitTime`, when the source state's
// normalised time passes `exitTime` (below 1: in every loop; from 1 on: once
// the time has reached it). The switch is immediate; `duration` is kept for
// the record. The destination starts at normalised time `offset`.
#include "engine/animation/AnimatorCondition.h"

#include <string>
#include <vector>

namespace engine {

class AnimatorState;

class AnimatorStateTransition {
public:
    explicit AnimatorStateTransition(AnimatorState* destination) : destination(destination) {}

    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, const std::string& parameter);

    AnimatorState* destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool hasFixedDuration = false;
    float offset = 0.0f;
    // For any-state transitions: whether it may restart the state it leads to.
    bool canTransitionToSelf = true;
};

} // namespace engine
