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

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

using bench::BuildSpritesAndTextScene;

// The engine setup, scene load and two frames all run before the loop. Inside it nothing is
// stepped, so every iteration builds from the same scene state and the time is that of
// BuildDrawList alone.
void BM_BuildDrawList(benchmark::State& state) {
    Engine engine;
    engine.RegisterScene("bench", BuildSpritesAndTextScene);
    engine.LoadSceneNow("bench");
    engine.StepFrames(2);
    DrawList list;
    for (auto _ : state) {
        RenderSystem::Get().BuildDrawList(list);
        // Without a visible use of the result, the compiler would be free to drop work whose
        // outcome is not read.
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond);

// Baseline of the build: the same quads and texts appended to a draw list by
// hand from a plain vector, in the order the scene draws them.
void BM_BuildDrawListBaseline_HandMade(benchmark::State& state) {
    Engine engine;
    engine.RegisterScene("bench", BuildSpritesAndTextScene);
    engine.LoadSceneNow("bench");
    // These frames must run before LastDrawList is read, because the quads and labels below are
    // copied out of it.
    engine.StepFrames(2);
    const DrawList& made = RenderSystem::Get().LastDrawList();
    // A self-contained copy of one four-vertex command, so that the timed loop reads plain vectors
    // and not the engine's own list.
    struct Quad {
        Vector2 corners[4];
        Color32 color;
        Vector2 uv0, uv1;
        Color tint;
        std::shared_ptr<const Texture2D> texture;
    };
    // Font size and anchor are not copied. The loop gives every label 24.0f and UpperLeft.
    struct Label {
        std::string text;
        Rect box;
        Color color;
    };
    std::vector<Quad> quads;
    std::vector<Label> labels;
    for (const DrawCommand& c : made.commands) {
        // Only triangle commands of exactly four vertices count as quads. One with eight vertices
        // is passed over, as is any kind other than Triangles and Text.
        if (c.kind == DrawKind::Triangles && c.vertexCount == 4) {
            const DrawVertex* v = &made.vertices[c.firstVertex];
            // The corners are four consecutive vertices: a firstVertex of 8 gives 8 to 11. The
            // first vertex's colour stands for the whole quad, and the UVs of vertices 0 and 2
            // span the texture area.
            quads.push_back({{v[0].position, v[1].position, v[2].position, v[3].position}, v[0].color, v[0].uv,
                             v[2].uv, c.color, c.texture});
        } else if (c.kind == DrawKind::Text) {
            labels.push_back({c.text, c.rect, c.color});
        }
    }
    // Built once out here so that constructing the string is not part of the measured time.
    const std::string source = "Sprite";
    DrawList list;
    for (auto _ : state) {
        // Clearing first keeps each iteration to one frame's worth of commands. Otherwise the list
        // would grow with the iteration count, and the counters after the loop would count every
        // pass.
        list.Clear();
        const int view = list.AddView("Main Camera", ViewKind::Camera, Rect(0, 0, 540, 960));
        list.AddClear(view, Rect(0, 0, 540, 960), Color::black());
        for (const Quad& q : quads) {
            list.BeginTriangles(view, source, q.tint, q.texture);
            list.AddQuad(q.corners, q.color, q.uv0, q.uv1);
            list.EndTriangles();
        }
        for (const Label& l : labels)
            list.AddText(view, source, l.text, 24.0f, l.color, l.box, TextAnchor::UpperLeft);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_BuildDrawListBaseline_HandMade)->Unit(benchmark::kMillisecond);

// The whole headless frame around it (input snapshot, render phase, trails,
// registry upkeep), without drawing.
void BM_HeadlessFrame(benchmark::State& state) {
    // Unlike the two benchmarks above, the loop steps the engine, so the scene moves on between
    // iterations. The fixed 1/60 s step makes that advance independent of how fast the machine
    // runs.
    Engine engine;
    engine.RegisterScene("bench", BuildSpritesAndTextScene);
    engine.LoadSceneNow("bench");
    engine.StepFrames(2);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

} // namespace
