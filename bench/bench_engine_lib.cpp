#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/lib/Tween.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

// One frame with N endless transform tweens (a card table or a busy hub);
// the figure per tween is the time divided by N.
void BM_TweenFrame(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    engine.RegisterScene("s", [count] {
        for (int i = 0; i < count; ++i)
            Tween::Move(GameObject::Create("t")->transform(), Vector3(1, 2, 3), 1.0f).SetLoops(-1, LoopType::Yoyo);
    });
    engine.LoadSceneNow("s");
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenFrame)->Arg(1000)->Arg(10000);

// Baseline of the tween frame: a plain walk over the same moves, each eased
// back and forth and written to its transform.
void BM_TweenFrameBaseline_VectorWalk(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    struct Move {
        Transform* target;
        Vector3 from, to;
        float elapsed = 0.0f;
    };
    std::vector<Move> moves;
    engine.RegisterScene("s", [count, &moves] {
        for (int i = 0; i < count; ++i)
            moves.push_back({GameObject::Create("t")->transform(), Vector3(0, 0, 0), Vector3(1, 2, 3)});
    });
    engine.LoadSceneNow("s");
    for (auto _ : state) {
        for (Move& move : moves) {
            move.elapsed += 1.0f / 60.0f;
            const float cycle = std::fmod(move.elapsed, 2.0f);
            const float t = cycle < 1.0f ? cycle : 2.0f - cycle;
            move.target->SetPosition(Vector3::LerpUnclamped(move.from, move.to, t));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenFrameBaseline_VectorWalk)->Arg(1000)->Arg(10000);

// Starting and finishing short tweens: the cost of a card move.
void BM_TweenStartAndFinish(benchmark::State& state) {
    Engine engine;
    engine.RegisterScene("s", [] {});
    engine.LoadSceneNow("s");
    GameObject* card = GameObject::Create("card");
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            Tween::MoveX(card->transform(), 1.0f, 0.0f).OnComplete([] {});
        engine.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_TweenStartAndFinish);

} // namespace
