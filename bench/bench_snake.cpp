// One headless frame of a running snake play: the head climbing through the
// generated track, breaking blocks, the tail laid out behind it. A play that
// ends is restarted at once, so every frame measured is a frame of play.
#include "games/snake/BallSnake.h"
#include "games/snake/SnakeScene.h"

#include "framework/support/game/Game.h"

#include "hub/HubRoot.h"
#include "hub/MainAll.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SnakePlayFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Random::InitState(3);
    engine.RegisterScene("HubBench", [] { hub::BuildHubRoot(); });
    Quarnish::SnakeScene::Register();
    engine.LoadSceneNow("HubBench");
    engine.StepFrames(1);
    hub::MainAll::_indexGame = hub::MainAll::_PlaySnake;
    engine.LoadSceneNow(Quarnish::SnakeScene::NAME);
    engine.StepFrames(1);
    GameFramework::Game* game = GameFramework::Game::Instance();
    Quarnish::BallSnake::Instance()->startBallCount = 12;
    game->Restart();
    game->GameStart();
    engine.StepFrames(60);
    int restarts = 0;
    for (auto _ : state) {
        if (game->IsGameOver()) {
            game->Restart();
            game->GameStart();
            ++restarts;
        }
        engine.Step(1.0f / 60.0f);
    }
    state.counters["restarts"] = restarts;
    engine::Reachability::SetOverride(std::nullopt);
}
BENCHMARK(BM_SnakePlayFrame)->Unit(benchmark::kMicrosecond);

} // namespace
