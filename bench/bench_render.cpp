// Building the draw list of a frame with 2,000 sprites and 200 world texts on
// a 540x960 screen (the drawing half lives in bench_render_sdl.cpp).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace engine;

constexpr int SPRITES = 2000;
constexpr int TEXTS = 200;

// Half the sprites flat, half textured, over ten sorting orders; texts on top.
void BuildSpritesAndTextScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    camera->clearFlags = CameraClearFlags::SolidColor;

    auto textured = Sprite::Create(Texture2D::Create(16, 16, {200, 200, 200, 255}), 32.0f);
    auto flat = Sprite::CreateBlank({32.0f, 32.0f});
    Random rng(7);
    for (int i = 0; i < SPRITES; ++i) {
        GameObject* object = GameObject::Create("Sprite");
        object->transform()->SetPosition({rng.NextRange(-2.6f, 2.6f), rng.NextRange(-4.8f, 4.8f), 0.0f});
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = i % 2 ? textured : flat;
        renderer->color = Color(rng.NextValue(), rng.NextValue(), rng.NextValue(), 1.0f);
        renderer->sortingOrder = i % 10;
    }
    for (int i = 0; i < TEXTS; ++i) {
        GameObject* object = GameObject::Create("Text");
        object->transform()->SetPosition({rng.NextRange(-2.5f, 1.5f), rng.NextRange(-4.8f, 4.8f), 0.0f});
        auto* text = object->AddComponent<TextMesh>();
        text->text = "Score " + std::to_string(i * 37);
        text->fontSize = 24;
        text->characterSize = 0.1f;
        text->sortingOrder = 20;
    }
}

void BM_BuildDrawList(benchmark::State& state) {
    Engine engine;
    engine.RegisterScene("bench", BuildSpritesAndTextScene);
    engine.LoadSceneNow("bench");
    engine.StepFrames(2);
    DrawList list;
    for (auto _ : state) {
        RenderSystem::Get().BuildDrawList(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond);

// The whole headless frame around it (input snapshot, render phase, trails,
// registry upkeep), without drawing.
void BM_HeadlessFrame(benchmark::State& state) {
    Engine engine;
    engine.RegisterScene("bench", BuildSpritesAndTextScene);
    engine.LoadSceneNow("bench");
    engine.StepFrames(2);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

} // namespace
