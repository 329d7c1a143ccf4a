#pragma once
// An engine with logging forced on and two empty scenes, "First" and
// "Second"; the test builds what it needs into them.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

struct HelpersFixture : ::testing::Test {
    engine::Engine engine;
    std::function<void()> buildFirst = [] {};
    std::function<void()> buildSecond = [] {};

    HelpersFixture() {
        engine::LogSettings::SetForced(true);
        engine.RegisterScene("First", [this] { buildFirst(); });
        engine.RegisterScene("Second", [this] { buildSecond(); });
    }

    void LoadFirst() { engine.LoadSceneNow("First"); }
    void LoadSecond() { engine.LoadSceneNow("Second"); }
};
