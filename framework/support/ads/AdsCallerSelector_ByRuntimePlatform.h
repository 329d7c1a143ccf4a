#pragma once
// Selects its adapter when the app runs on one of the listed platforms (or,
// with invert, on none of them).
#include "framework/support/ads/AdsCallerSelector.h"

#include "engine/core/Application.h"

#include <vector>

namespace UniAds {

class AdsCallerSelector_ByRuntimePlatform : public AdsCallerSelector {
public:
    std::vector<engine::RuntimePlatform> runtimePlatforms;
    bool invert = false;

    bool ShouldSelect() const override { return engine::Application::RunsOnAnyOf(runtimePlatforms) != invert; }
};

} // namespace UniAds
