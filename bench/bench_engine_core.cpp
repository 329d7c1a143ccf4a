#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

struct Ticker : Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// One frame with 10,000 behaviours; the figure per behaviour is the time
// divided by 10,000.
void BM_UpdateDispatch(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    engine.RegisterScene("s", [count] {
        for (int i = 0; i < count; ++i)
            GameObject::Create("t")->AddComponent<Ticker>();
    });
    engine.LoadSceneNow("s");
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

struct Host : Behaviour {};

void BM_RoutineResume(benchmark::State& state) {
    Engine engine;
    Host* host = nullptr;
    engine.RegisterScene("s", [&] { host = GameObject::Create("h")->AddComponent<Host>(); });
    engine.LoadSceneNow("s");
    long resumes = 0;
    auto loop = [&]() -> Routine {
        for (;;) {
            ++resumes;
            co_await NextFrame{};
        }
    };
    host->StartRoutine(loop());
    for (auto _ : state)
        engine.Routines().RunFrameWaits(), ++engine.TimeData().frameCount;
    benchmark::DoNotOptimize(resumes);
}
BENCHMARK(BM_RoutineResume);

void BM_EventRaise10(benchmark::State& state) {
    Event<int> event;
    int sum = 0;
    std::vector<Subscription> subs;
    for (int i = 0; i < 10; ++i)
        subs.push_back(event.Subscribe([&sum](int v) { sum += v; }));
    for (auto _ : state)
        event.Raise(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaise10);

} // namespace
