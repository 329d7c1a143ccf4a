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

#include "SpritesAndTextScene.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace engine;

using bench::BuildSpritesAndTextScene;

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
