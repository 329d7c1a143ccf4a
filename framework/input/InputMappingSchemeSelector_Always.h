#pragma once
// Always selects its scheme.
#include "framework/input/InputMappingSchemeSelector_Base.h"

namespace UniButton {

class InputMappingSchemeSelector_Always : public InputMappingSchemeSelector_Base {
public:
    bool ShouldSelect() const override { return true; }
};

} // namespace UniButton
