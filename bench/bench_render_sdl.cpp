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

#include "SpritesAndTextScene.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace engine;

constexpr auto BuildScene = bench::BuildSpritesAndTextScene;

// Shared setup for both benchmarks. A constructor cannot return a result, so ok carries the
// outcome of Open and must be checked before the window is used. Each benchmark declares its
// fixture first, so it is destroyed last, after the painter and text cache that use its renderer.
struct Fixture {
    Engine engine;
    SdlPlatform* platform = nullptr;
    bool ok = false;

    Fixture() {
        SdlWindowSettings settings;
        settings.headless = true;
        platform = &engine.System<SdlPlatform>();
        std::string error;
        ok = platform->Open(settings, error);
        // Set before any frame is stepped, so that drawing is left to the benchmark loops.
        platform->drawEveryFrame = false;
        engine.RegisterScene("bench", BuildScene);
        engine.LoadSceneNow("bench");
        engine.StepFrames(2);
    }
};

// The list is built once before the loop, so the time covers painting and flushing only.
void BM_SdlDrawFrame(benchmark::State& state) {
    Fixture fixture;
    if (!fixture.ok) {
        state.SkipWithError("no SDL window");
        return;
    }
    SDL_Renderer* renderer = fixture.platform->Window()->Renderer();
    SdlTextCache text(renderer);
    std::string error;
    text.LoadFonts(SdlTextCache::FONT_FOLDER, error);
    // Declared after the text cache it is given, and therefore destroyed before it.
    SdlDrawListPainter painter(renderer, text);
    DrawList list;
    RenderSystem::Get().BuildDrawList(list);
    for (auto _ : state) {
        painter.Paint(list);
        // SDL may queue render commands and run them later. Flushing here makes the rasterising
        // happen inside the iteration that asked for it.
        SDL_RenderFlush(renderer);
        painter.EndFrame();
        text.EndFrame();
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_SdlDrawFrame)->Unit(benchmark::kMillisecond);

// Same setup as BM_SdlDrawFrame, but the list is rebuilt in every iteration. The gap between the
// two times is roughly the cost of the build.
void BM_SdlBuildAndDrawFrame(benchmark::State& state) {
    Fixture fixture;
    if (!fixture.ok) {
        state.SkipWithError("no SDL window");
        return;
    }
    SDL_Renderer* renderer = fixture.platform->Window()->Renderer();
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
