// One headless frame of bottle play: the bottle kicked along a hand-made
// level and a five-room random one, placed back at the start whenever the
// try ends; beside it, a frame of the hub's kept services alone.
#include "games/bottle_flip/BottleFlipScene.h"
#include "games/bottle_flip/core/BootleGameManager.h"
#include "games/bottle_flip/core/BottleControl.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/GamePlayControl.h"
#include "games/bottle_flip/core/WorldControl.h"

#include "hub/HubRoot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <benchmark/benchmark.h>

namespace {

void Setup(engine::Engine& engine) {
    engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    bottle_flip::GameData::ForgetInstance();
    engine.RegisterScene("HubBench", [] { hub::BuildHubRoot(); });
    engine.LoadSceneNow("HubBench");
    engine.StepFrames(1);
}

// Baseline: the kept services with no game scene.
void BM_HubServicesFrame(benchmark::State& state) {
    engine::Engine engine;
    Setup(engine);
    engine.RegisterScene("Empty", [] {});
    engine.LoadSceneNow("Empty");
    engine.StepFrames(3);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    engine::Reachability::SetOverride(std::nullopt);
}
BENCHMARK(BM_HubServicesFrame)->Unit(benchmark::kMicrosecond);

void BM_BottlePlayFrame(benchmark::State& state) {
    engine::Engine engine;
    Setup(engine);
    bottle_flip::GameData::Instance().CurrentLevel = static_cast<int>(state.range(0));
    bottle_flip::BottleFlipScene::Register();
    engine.LoadSceneNow(bottle_flip::BottleFlipScene::NAME);
    engine.StepFrames(3);
    auto* manager = bottle_flip::BootleGameManager::Instance();
    auto* play = bottle_flip::GamePlayControl::Instance.get();
    auto* bottle = bottle_flip::BottleControl::Instance.get();
    auto* world = bottle_flip::WorldControl::Instance.get();
    manager->StartGame();
    int frame = 0;
    for (auto _ : state) {
        if (play->CurrentState() == bottle_flip::GamePlayControl::State::Finish) {
            // Back to the start without a new level build: play on.
            bottle->SpawnAtPosition(world->LastCheckpoint());
            play->RunGame();
        } else if (++frame % 20 == 0) {
            play->Backdrop_PointerDown();
        }
        engine.Step(1.0f / 60.0f);
    }
    engine::Reachability::SetOverride(std::nullopt);
}
// 2: a hand-made level; 5: a random level of five rooms.
BENCHMARK(BM_BottlePlayFrame)->Arg(2)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace
