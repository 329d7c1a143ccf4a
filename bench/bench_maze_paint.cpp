// One headless frame of maze play: a loop level (the largest field of the
// first pass) with the ball sliding back and forth, painting as it goes; and
// the tenth level, generated, with its gems.
#include "games/maze_paint/ball/CrelunePlayerController.h"
#include "games/maze_paint/screens/MazePaintScenes.h"
#include "games/maze_paint/ball/Player.h"

#include "hub/HubRoot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <benchmark/benchmark.h>

namespace {

using helpers::EDirection;

void BM_MazePlayFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::PlayerPrefs::SetInt("CurrentLevel", static_cast<int>(state.range(0)));
    engine.RegisterScene("HubBench", [] { hub::BuildHubRoot(); });
    maze_paint::MazePaintScenes::Register();
    engine.LoadSceneNow("HubBench");
    engine.StepFrames(1);
    engine.LoadSceneNow("_GameScene");
    engine.StepFrames(3);
    auto* controller = maze_paint::Player::GetInstance()->GetComponent<maze_paint::CrelunePlayerController>();
    const EDirection moves[] = {EDirection::Up, EDirection::Right, EDirection::Down, EDirection::Left};
    int next = 0;
    for (auto _ : state) {
        if (!controller->IsMoving())
            controller->MoveDirection(moves[next++ % 4]);
        engine.Step(1.0f / 60.0f);
    }
    engine::Reachability::SetOverride(std::nullopt);
}
// 48: loop-029, 15 x 20; 9: the tenth level, generated, with gems.
BENCHMARK(BM_MazePlayFrame)->Arg(48)->Arg(9)->Unit(benchmark::kMicrosecond);

// The baseline: one frame of the hub's kept objects over an empty scene, the floor any game frame stands on.
void BM_EmptySceneFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine.RegisterScene("HubBench", [] { hub::BuildHubRoot(); });
    engine.RegisterScene("Empty", [] {});
    engine.LoadSceneNow("HubBench");
    engine.StepFrames(1);
    engine.LoadSceneNow("Empty");
    engine.StepFrames(3);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    engine::Reachability::SetOverride(std::nullopt);
}
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
