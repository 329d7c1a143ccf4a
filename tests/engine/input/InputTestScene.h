#pragma once
// A running engine with an empty scene and a scripted input source.
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

class InputTestScene : public ::testing::Test {
protected:
    InputTestScene() : script(engine::ScriptedInput::Attach(engine)) {
        engine.RegisterScene("empty", [] {});
        engine.LoadSceneNow("empty");
    }
    void Frame() { engine.StepFrames(1); }

    engine::Engine engine;
    engine::ScriptedInput& script;
};
