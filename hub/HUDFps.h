#pragma once
#include "engine/core/Behaviour.h"

namespace hub {

// A frame-rate label for the editor; in a running app it removes its object.
class HUDFps : public engine::Behaviour {
public:
    void Awake() override;
};

} // namespace hub
