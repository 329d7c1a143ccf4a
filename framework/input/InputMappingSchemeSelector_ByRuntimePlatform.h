#pragma once
// Selects its scheme when the running platform is listed (or, inverted, when
// it is not).
#include "framework/input/InputMappingSchemeSelector_Base.h"

#include "engine/core/Application.h"

#include <vector>

namespace UniButton {

class InputMappingSchemeSelector_ByRuntimePlatform : public InputMappingSchemeSelector_Base {
public:
    std::vector<engine::RuntimePlatform> runtimePlatforms;
    bool invert = false;

    bool ShouldSelect() const override { return engine::Application::RunsOnAnyOf(runtimePlatforms) != invert; }
};

} // namespace UniButton
