#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <vector>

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

} // namespace

// The baselines for Update dispatch: a plain loop of virtual calls over
// heap objects, packed as the allocator puts them, and spaced as far apart
// as the engine's behaviours are. The types have external linkage: in an
// unnamed namespace the compiler sees every override and turns the loop into
// plain increments (no vtable load, no call), which is no virtual loop.
namespace dispatch_baseline {
struct Plain {
    virtual ~Plain() = default;
    virtual void Update() = 0;
};
struct PlainTicker : Plain {
    int ticks = 0;
    void Update() override { ++ticks; }
};
} // namespace dispatch_baseline

namespace {
using dispatch_baseline::Plain;
using dispatch_baseline::PlainTicker;

// Seeing the one override, GCC would guess it (speculative devirtualisation)
// and turn each call into a compare and an inlined increment. The engine's
// walk cannot do that for behaviours defined elsewhere, so the baselines keep
// the call: load the vtable, call through it.
[[gnu::optimize("no-devirtualize-speculatively")]] void RunPlain(benchmark::State& state,
                                                                 const std::vector<Plain*>& objects) {
    for (auto _ : state)
        for (Plain* object : objects)
            object->Update();
    benchmark::DoNotOptimize(objects.front());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(objects.size()));
}

// The same loop as the compiler makes it when it may guess: for reference.
void RunPlainSpeculated(benchmark::State& state, const std::vector<Plain*>& objects) {
    for (auto _ : state)
        for (Plain* object : objects)
            object->Update();
    benchmark::DoNotOptimize(objects.front());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(objects.size()));
}

std::vector<std::unique_ptr<PlainTicker>> PackedTickers(long count, std::vector<Plain*>& objects) {
    std::vector<std::unique_ptr<PlainTicker>> owned;
    for (long i = 0; i < count; ++i) {
        owned.push_back(std::make_unique<PlainTicker>());
        objects.push_back(owned.back().get());
    }
    return owned;
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<Plain*> objects;
    auto owned = PackedTickers(state.range(0), objects);
    RunPlain(state, objects);
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(10000);

void BM_PlainVirtualLoopSpeculated(benchmark::State& state) {
    std::vector<Plain*> objects;
    auto owned = PackedTickers(state.range(0), objects);
    RunPlainSpeculated(state, objects);
}
BENCHMARK(BM_PlainVirtualLoopSpeculated)->Arg(10000);

// The median distance between two behaviours made one after another.
std::size_t BehaviourSpacing(int count) {
    Engine engine;
    std::vector<Ticker*> made;
    engine.RegisterScene("s", [&] {
        for (int i = 0; i < count; ++i)
            made.push_back(GameObject::Create("t")->AddComponent<Ticker>());
    });
    engine.LoadSceneNow("s");
    std::vector<std::size_t> gaps;
    for (std::size_t i = 1; i < made.size(); ++i) {
        auto a = reinterpret_cast<std::uintptr_t>(made[i - 1]), b = reinterpret_cast<std::uintptr_t>(made[i]);
        gaps.push_back(a > b ? a - b : b - a);
    }
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    return std::max<std::size_t>(gaps[gaps.size() / 2], sizeof(PlainTicker));
}

void BM_PlainVirtualLoopSpaced(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::size_t stride = (BehaviourSpacing(count) + 15) / 16 * 16;
    std::vector<std::byte> arena(stride * static_cast<std::size_t>(count) + 16);
    auto* base = reinterpret_cast<std::byte*>((reinterpret_cast<std::uintptr_t>(arena.data()) + 15) / 16 * 16);
    std::vector<Plain*> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(new (base + stride * static_cast<std::size_t>(i)) PlainTicker());
    state.counters["spacing_bytes"] = static_cast<double>(stride);
    RunPlain(state, objects);
    for (Plain* object : objects)
        object->~Plain();
}
BENCHMARK(BM_PlainVirtualLoopSpaced)->Arg(10000);

// The floor the behaviours' memory layout sets: the engine's own behaviours,
// made as BM_UpdateDispatch makes them, called in a plain loop. A behaviour's
// fields start past its 88-byte base, so a call touches two cache lines.
void BM_PlainVirtualLoopOverBehaviours(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    std::vector<Behaviour*> made;
    engine.RegisterScene("s", [&] {
        for (int i = 0; i < count; ++i)
            made.push_back(GameObject::Create("t")->AddComponent<Ticker>());
    });
    engine.LoadSceneNow("s");
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        for (Behaviour* b : made)
            b->Update();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainVirtualLoopOverBehaviours)->Arg(10000);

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

// Baseline of the routine resume: the resume as one std::function call a frame.
void BM_RoutineResumeBaseline_StdFunction(benchmark::State& state) {
    long resumes = 0;
    std::function<void()> resume = [&resumes] { ++resumes; };
    benchmark::DoNotOptimize(resume);
    for (auto _ : state) {
        resume();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(resumes);
}
BENCHMARK(BM_RoutineResumeBaseline_StdFunction);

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

// Baseline of the raise: ten std::function handlers called from a vector.
void BM_EventRaise10Baseline_StdFunctions(benchmark::State& state) {
    int sum = 0;
    std::vector<std::function<void(int)>> handlers;
    for (int i = 0; i < 10; ++i)
        handlers.emplace_back([&sum](int v) { sum += v; });
    benchmark::DoNotOptimize(handlers.data());
    for (auto _ : state) {
        for (const auto& handler : handlers)
            handler(1);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaise10Baseline_StdFunctions);

// Lookups by type on an object with a transform and six components, as game
// code does them: a hit on the last component, a hit through an interface
// and a miss, each beside the same walk with dynamic_cast.
struct Walker : Behaviour {};
struct Runner : Walker {};
struct Sprinter : Runner {};
struct ISound {
    virtual ~ISound() = default;
};
struct ITouch {
    virtual ~ITouch() = default;
};
struct Speaker : Behaviour, ISound, ITouch {};
struct Gauge : Behaviour {};
struct Marker : Behaviour {};
struct Target : Runner {};
struct Absent : Runner {};
struct IAbsent {
    virtual ~IAbsent() = default;
};

template <class T> T* DynamicCastLookup(const GameObject& object) {
    for (const auto& c : object.Components())
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyRequested())
            return typed;
    return nullptr;
}

struct LookupScene {
    Engine engine;
    GameObject* object = GameObject::Create("o");
    LookupScene() {
        object->AddComponent<Sprinter>();
        object->AddComponent<Speaker>();
        object->AddComponent<Gauge>();
        object->AddComponent<Walker>();
        object->AddComponent<Marker>();
        object->AddComponent<Target>();
    }
};

template <class T> void BM_GetComponent(benchmark::State& state) {
    LookupScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.object->GetComponent<T>());
}
template <class T> void BM_GetComponentDynamicCast(benchmark::State& state) {
    LookupScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(DynamicCastLookup<T>(*scene.object));
}
BENCHMARK_TEMPLATE(BM_GetComponent, Target);
BENCHMARK_TEMPLATE(BM_GetComponentDynamicCast, Target);
BENCHMARK_TEMPLATE(BM_GetComponent, ITouch);
BENCHMARK_TEMPLATE(BM_GetComponentDynamicCast, ITouch);
BENCHMARK_TEMPLATE(BM_GetComponent, Absent);
BENCHMARK_TEMPLATE(BM_GetComponentDynamicCast, Absent);
BENCHMARK_TEMPLATE(BM_GetComponent, IAbsent);
BENCHMARK_TEMPLATE(BM_GetComponentDynamicCast, IAbsent);

} // namespace
