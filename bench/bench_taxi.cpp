// One headless frame of the taxi game: level 1 with its crossings sending
// traffic and the taxi waiting before the start line; beside it, a frame of
// the same engine with only the hub's kept objects (the floor).
#include "games/taxi/TaxiScene.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/road/PickUpGameManager.h"

#include "hub/HubRoot.h"
#include "hub/MainAll.h"

#include "engine/core/Engine.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <benchmark/benchmark.h>

namespace {

void Open(engine::Engine& engine, bool taxiScene) {
    engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::PlayerPrefs::SetInt("CurrentLevel", 1);
    engine.RegisterScene("HubBench", [] { hub::BuildHubRoot(); });
    engine.LoadSceneNow("HubBench");
    engine.StepFrames(1);
    if (!taxiScene)
        return;
    taxi::TaxiScene::Register();
    hub::MainAll::_indexGame = hub::MainAll::_PlayCarPickUp;
    engine.LoadSceneNow(taxi::TaxiScene::NAME);
    engine.StepFrames(2);
    // The taxi waits; the first stretch's traffic fills its lanes.
    taxi::PickUpGameManager::Instance->Car->m_speed = 0.0f;
    engine.StepSeconds(8.0f, 60.0f);
}

void BM_TaxiLevelOneFrame(benchmark::State& state) {
    engine::Engine engine;
    Open(engine, true);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    engine::Reachability::SetOverride(std::nullopt);
}
BENCHMARK(BM_TaxiLevelOneFrame)->Unit(benchmark::kMicrosecond);

void BM_HubOnlyFrame(benchmark::State& state) {
    engine::Engine engine;
    Open(engine, false);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    engine::Reachability::SetOverride(std::nullopt);
}
BENCHMARK(BM_HubOnlyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
