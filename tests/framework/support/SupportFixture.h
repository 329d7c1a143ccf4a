#pragma once
// The smallest world the game-support framework runs in: an engine with a
// fake wall clock, an in-memory settings store and a captured log. Scenes are
// built by a function, inside one build scope, as a scene load does.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct SupportFixture : ::testing::Test {
    engine::Engine engine;
    double clock = 1.0e9;
    engine::LogCapture log;

    SupportFixture() {
        engine::LogSettings::SetForced(true);
        engine.SetWallClock([this] { return clock; });
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
    }

    // Each call registers and loads a scene of its own.
    void Build(std::function<void()> build) {
        const std::string name = "SupportTest" + std::to_string(engine.SceneCount());
        engine.RegisterScene(name, std::move(build));
        engine.LoadSceneNow(name);
    }

    // Advances the frames and the wall clock together.
    void Wait(float seconds, float fps = 50.0f) {
        clock += seconds;
        engine.StepSeconds(seconds, fps);
    }

    int CountLines(const std::string& fragment) const {
        int n = 0;
        for (const auto& line : log.Lines())
            if (line.text.find(fragment) != std::string::npos)
                ++n;
        return n;
    }
};

// Journals what it is told, for order tables.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}
