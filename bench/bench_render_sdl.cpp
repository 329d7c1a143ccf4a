// Drawing a frame of 2,000 sprites and 200 text runs at 540x960 through SDL's
// software renderer (the headless back end), with and without building the
// draw list. Goal: a frame under 8 ms.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "platform/sdl/SdlDrawListPainter.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlTextCache.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace engine;

constexpr int SPRITES = 2000;
constexpr int TEXTS = 200;

// The scene of bench_render.cpp: half the sprites flat, half from a small
// texture, over ten sorting orders; texts on top.
void BuildScene() {
    GameObject *cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto *camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    camera->clearFlags = CameraClearFlags::SolidColor;

    auto textured = Sprite::Create(Texture2D::Create(16, 16, {200, 200, 200, 255}), 32.0f);
    auto flat = Sprite::CreateBlank({32.0f, 32.0f});
    Random rng(7);
    for (int i = 0; i < SPRITES; ++i) {
        GameObject *object = GameObject::Create("Sprite");
        object->transform()->SetPosition({rng.NextRange(-2.6f, 2.6f), rng.NextRange(-4.8f, 4.8f), 0.0f});
        auto *renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = i % 2 ? textured : flat;
        renderer->color = Color(rng.NextValue(), rng.NextValue(), rng.NextValue(), 1.0f);
        renderer->sortingOrder = i % 10;
    }
    for (int i = 0; i < TEXTS; ++i) {
        GameObject *object = GameObject::Create("Text");
        object->transform()->SetPosition({rng.NextRange(-2.5f, 1.5f), rng.NextRange(-4.8f, 4.8f), 0.0f});
        auto *text = object->AddComponent<TextMesh>();
        text->text = "Score " + std::to_string(i * 37);
        text->fontSize = 24;
        text->characterSize = 0.1f;
        text->sortingOrder = 20;
    }
}

struct Fixture {
    Engine engine;
    SdlPlatform *platform = nullptr;
    bool ok = false;

    Fixture() {
        SdlWindowSettings settings;
        settings.headless = true;
        platform = &engine.System<SdlPlatform>();
        std::string error;
        ok = platform->Open(settings, error);
        platform->drawEveryFrame = false;
        engine.RegisterScene("bench", BuildScene);
        engine.LoadSceneNow("bench");
        engine.StepFrames(2);
    }
};

void BM_SdlDrawFrame(benchmark::State &state) {
    Fixture fixture;
    if (!fixture.ok) {
        state.SkipWithError("no SDL window");
        return;
    }
    SDL_Renderer *renderer = fixture.platform->Window()->Renderer();
    SdlTextCache text(renderer);
    std::string error;
    text.LoadFonts(SdlTextCache::FONT_FOLDER, error);
    SdlDrawListPainter painter(renderer, text);
    DrawList list;
    RenderSystem::Get().BuildDrawList(list);
    for (auto _ : state) {
        painter.Paint(list);
        SDL_RenderFlush(renderer);
        painter.EndFrame();
        text.EndFrame();
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_SdlDrawFrame)->Unit(benchmark::kMillisecond);

void BM_SdlBuildAndDrawFrame(benchmark::State &state) {
    Fixture fixture;
    if (!fixture.ok) {
        state.SkipWithError("no SDL window");
        return;
    }
    SDL_Renderer *renderer = fixture.platform->Window()->Renderer();
    SdlTextCache text(renderer);
    std::string error;
    text.LoadFonts(SdlTextCache::FONT_FOLDER, error);
    SdlDrawListPainter painter(renderer, text);
    DrawList list;
    for (auto _ : state) {
        RenderSystem::Get().BuildDrawList(list);
        painter.Paint(list);
        SDL_RenderFlush(renderer);
        painter.EndFrame();
        text.EndFrame();
    }
}
BENCHMARK(BM_SdlBuildAndDrawFrame)->Unit(benchmark::kMillisecond);

} // namespace
