// One headless frame of bottle play: the bottle kicked along a hand-made
// level, a five-room random one and the random level whose rooms hold the
// most props, placed back at the start whenever the try ends; beside it, a
// frame of the hub's kept services alone.
#include "games/bottle_flip/BottleFlipScene.h"
#include "games/bottle_flip/core/BootleGameManager.h"
#include "games/bottle_flip/core/BottleControl.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/GamePlayControl.h"
#include "games/bottle_flip/core/RandomLevelsData.h"
#include "games/bottle_flip/core/RoomsData.h"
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

// The random level whose rooms hold the most props.
int FullestLevel() {
    const auto rooms = bottle_flip::RoomsCatalogue::Load();
    if (!rooms)
        return 5;
    const auto levels = bottle_flip::RandomLevelsData::Load(static_cast<int>(rooms->pool.size()));
    int best = 5;
    std::size_t most = 0;
    for (std::size_t n = 5; n < levels.size(); ++n) {
        std::size_t props = 0;
        for (int index : levels[n].roomsIndexes)
            props += rooms->pool[static_cast<std::size_t>(index)].props.size();
        if (props > most) {
            most = props;
            best = static_cast<int>(n);
        }
    }
    return best;
}

void PlayFrames(benchmark::State& state, int level) {
    engine::Engine engine;
    Setup(engine);
    bottle_flip::GameData::Instance().CurrentLevel = level;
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
void BM_BottlePlayFrame(benchmark::State& state) {
    PlayFrames(state, static_cast<int>(state.range(0)));
}
// 2: a hand-made level; 5: a random level of five rooms.
BENCHMARK(BM_BottlePlayFrame)->Arg(2)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_BottlePropsFrame(benchmark::State& state) {
    const int level = FullestLevel();
    state.SetLabel("level " + std::to_string(level));
    PlayFrames(state, level);
}
BENCHMARK(BM_BottlePropsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
