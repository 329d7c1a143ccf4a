#pragma once
// One test of a transition: If / IfNot read a bool or trigger; Greater and
// Less compare a float or int with the threshold; Equals and NotEqual an int.
#include <string>

namespace engine {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    int parameterHash = 0;
};

} // namespace engine
