#pragma once
// Deactivates its own object when it starts.
#include "engine/core/Behaviour.h"

namespace helpers {

class DisableOnStart : public engine::Behaviour {
public:
    void Start() override;
};

} // namespace helpers
