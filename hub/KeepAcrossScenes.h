#pragma once
#include "engine/core/Behaviour.h"

namespace hub {

// Keeps its object across scene loads. Only one kept hub root may exist: a
// second one (the start-up scene entered again) destroys itself at creation.
class KeepAcrossScenes : public engine::Behaviour {
public:
    void Awake() override;
    static bool Exists();
};

} // namespace hub
