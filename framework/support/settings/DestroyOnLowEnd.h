#pragma once
// Removes its object on low-end devices.
#include "engine/core/Behaviour.h"

namespace UniApplication {

class DestroyOnLowEnd : public engine::Behaviour {
public:
    DestroyOnLowEnd() { SetReceivesFrameCallbacks(false); }
    void Awake() override;
};

} // namespace UniApplication
