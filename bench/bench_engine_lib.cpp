#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/lib/Tween.h"

#include <benchmark/benchmark.h>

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
