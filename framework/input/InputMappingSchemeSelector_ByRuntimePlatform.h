#pragma once
// Selects its scheme when the running platform is listed (or, inverted, when
// it is not).
#include "framework/input/InputMappingSchemeSelector_Base.h"

#include "engine/core/Application.h"

#include <algorithm>
#include <vector>

namespace UniButton {

class InputMappingSchemeSelector_ByRuntimePlatform : public InputMappingSchemeSelector_Base {
public:
    std::vector<engine::RuntimePlatform> runtimePlatforms;
    bool invert = false;

    bool ShouldSelect() const override {
        const bool listed = std::find(runtimePlatforms.begin(), runtimePlatforms.end(),
                                      engine::Application::platform()) != runtimePlatforms.end();
        return listed != invert;
    }
};

} // namespace UniButton
