#pragma once
// A snapshot of an Animator layer's current state. `normalizedTime` counts
// clip lengths from the state's start: its integer part is the number of
// loops done, and it keeps growing past 1 on a clip that does not loop (or
// drops below 0 when played backwards). `length` is the clip's length in
// seconds; `speed` the state's speed and `speedMultiplier` the value of its
// speed parameter (1 without one).
#include <string>

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    // True for the state's name or its "Layer.State" path.
    bool IsName(const std::string& name) const;
    bool IsTag(const std::string& tag) const;
};

} // namespace engine
