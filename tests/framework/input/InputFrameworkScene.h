#pragma once
// A running engine with an empty scene, a scripted input source on a
// 1080 x 1920 screen and helpers to place cameras and objects.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

class InputFrameworkScene : public ::testing::Test {
public:
    InputFrameworkScene() : script(engine::ScriptedInput::Attach(engine)) {
        engine.RegisterScene("empty", [] {});
        engine.LoadSceneNow("empty");
        script.SetScreenSize(1080, 1920);
        Frame();
    }
    void Frame() { engine.Step(1.0f / 64.0f); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    // Looks along +z from (0, 0, -10); tagged as the main camera.
    engine::Camera* MakeCamera(bool orthographic, const std::string& name = "Camera") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->tag = "MainCamera";
        object->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = object->AddComponent<engine::Camera>();
        camera->orthographic = orthographic;
        return camera;
    }

    engine::Engine engine;
    engine::ScriptedInput& script;
};
