#pragma once
// Loads the first play on the scene's first frame: the scene enters the cover.
#include "engine/core/Behaviour.h"

namespace GameFramework {

class CallFirstLoadGame_OnStart : public engine::Behaviour {
public:
    void Start() override;
};

} // namespace GameFramework
