#pragma once
#include "engine/core/Behaviour.h"

namespace hub {

// The phone's back key (Escape) sends the app to the background.
class ApplicationQuitOnBackButton : public engine::Behaviour {
public:
    void Update() override;
};

} // namespace hub
