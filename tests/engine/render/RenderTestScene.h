#pragma once
// A running engine on a 540 x 960 screen, with helpers to build the
// smallest scenes the render tests need.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

class RenderTestScene : public ::testing::Test {
protected:
    // Builds the scene with `build` and runs one frame.
    void Run(std::function<void()> build) {
        const std::string name = "scene" + std::to_string(++scenes);
        engine.RegisterScene(name, std::move(build));
        engine.LoadSceneNow(name);
        engine.StepFrames(1);
    }
    const engine::DrawList& List() { return engine::RenderSystem::Get().LastDrawList(); }

    // An orthographic camera of size 5 at z = -10 looking +z (96 pixels per unit).
    static engine::Camera* OrthoCamera(const std::string& name = "Main Camera") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->tag = "MainCamera";
        object->transform()->SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0, 0, 0.5f, 1);
        return camera;
    }

    // A one-unit square sprite of one colour (100 x 100 pixels, 100 per unit).
    static engine::SpriteRenderer* Square(const std::string& name, const engine::Color& color,
                                          const engine::Vector3& position, int order = 0) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = engine::Sprite::Create(engine::Texture2D::Create(100, 100));
        renderer->color = color;
        renderer->sortingOrder = order;
        return renderer;
    }

    engine::Engine engine;
    int scenes = 0;
};
