#pragma once
// Raises a scene-bound event when asked; a control or another event calls
// OnGameLaunched.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace helpers {

class FireOnGameLaunch : public engine::Behaviour {
public:
    engine::ControlEvent<> invokable;

    void OnGameLaunched() { invokable.Invoke(); }
};

} // namespace helpers
