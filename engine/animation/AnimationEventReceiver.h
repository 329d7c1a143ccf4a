#pragma once
// Implemented by components that run named operations from animation events:
// a component checks `event.functionName` and returns true when it ran the
// operation. Components are found on the animated object.
#include "engine/animation/AnimationEvent.h"

namespace engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace engine
