#pragma once
// Switches on the scheme named like its object when it should select it.
#include "engine/core/Behaviour.h"

namespace UniButton {

class InputMappingSchemeSelector_Base : public engine::Behaviour {
public:
    virtual bool ShouldSelect() const = 0;
    void Awake() override;
};

} // namespace UniButton
