#pragma once
// Sets the engine's target frame rate for the device class on creation.
#include "engine/core/Behaviour.h"

namespace UniApplication {

class SetApplicationTargetFramerate : public engine::Behaviour {
public:
    SetApplicationTargetFramerate() { SetReceivesFrameCallbacks(false); }

    int highEndTargetFramerate = 60;
    int lowEndTargetFramerate = 60;

    void Awake() override;
};

} // namespace UniApplication
