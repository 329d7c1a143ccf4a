#pragma once
// What a selectable with the Animation transition drives on its object: an
// animator (the animation module implements this) gets the trigger of the
// new state, the others reset.
#include <string>

namespace engine {

class IAnimationTriggerTarget {
public:
    virtual ~IAnimationTriggerTarget() = default;
    virtual void SetTrigger(const std::string& name) = 0;
    virtual void ResetTrigger(const std::string& name) = 0;
};

} // namespace engine
