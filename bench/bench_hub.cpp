// The ad policy's break and one frame of the kept hub objects.
#include "hub/AdsAll.h"
#include "hub/HubRoot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <benchmark/benchmark.h>

namespace {

// Each benchmark builds its own hub over an in-memory settings store, warms it up, then moves the
// wall clock by hand in the timed loop.
struct HubWorld {
    engine::Engine engine;
    // Floats near 1e9 lie 64 apart and would lose the 1/60 added per frame, so this is a double.
    double clock = 1.0e9;
    HubWorld() {
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        // The callback keeps this, so a HubWorld must stay at its address.
        engine.SetWallClock([this] { return clock; });
        engine.RegisterScene("bench", [] { hub::BuildHubRoot(); });
        engine.LoadSceneNow("bench");
        engine.StepFrames(120);
    }
};

void BM_ShowInterstitial(benchmark::State& state) {
    HubWorld world;
    hub::AdsAll& policy = *hub::AdsAll::Instance;
    for (auto _ : state) {
        // No engine frame runs in this loop; only the wall clock advances.
        world.clock += 1.0; // mostly paced out, as in play
        policy.ShowInterstitial();
    }
}
BENCHMARK(BM_ShowInterstitial);

void BM_HubFrame(benchmark::State& state) {
    HubWorld world;
    for (auto _ : state) {
        world.clock += 1.0 / 60.0;
        world.engine.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_HubFrame);

} // namespace
