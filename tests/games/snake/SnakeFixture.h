/*
 * Brings up the snake scene for a test and gives it short ways to drive and inspect the game. The
 * constructor sets up the engine and the global settings, but the scene is loaded only by Open, so
 * the accessors that go through the game's singletons need Open first. Wait moves the wall clock
 * and the engine together, while Frames steps the engine and leaves the clock alone. What the game
 * logged can be counted afterwards.
 */
#pragma once
// The snake scene in an engine with the kept hub objects (ad policy and the
// stand-in network), a fake wall clock, an in-memory store and a captured log.
#include "games/snake/Ball.h"
#include "games/snake/BallManager.h"
#include "games/snake/BallSnake.h"
#include "games/snake/Ball_MovementController.h"
#include "games/snake/Block.h"
#include "games/snake/BlockFactory.h"
#include "games/snake/SnakeScene.h"

#include "framework/support/game/Game.h"
#include "framework/support/simple_game/ScoreManager.h"

#include "hub/AdsAll.h"
#include "hub/HubRoot.h"
#include "hub/MainAll.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>

struct SnakeFixture : ::testing::Test {
    engine::Engine engine;
    double clock = 1.0e9;
    engine::LogCapture log;

    SnakeFixture() {
        engine::LogSettings::SetForced(true);
        // The lambda reads the member at each call, so changing clock is enough to move the wall
        // time.
        engine.SetWallClock([this] { return clock; });
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Quarnish::SnakeScene::Register();
    }
    // The override is static and would otherwise outlive the fixture and reach later tests.
    ~SnakeFixture() override { engine::Reachability::SetOverride(std::nullopt); }

    // The hub's kept objects, a rewarded video loaded, then the snake scene
    // on its first frame (the first play loaded, on the cover).
    void Open(bool withHub = true) {
        if (withHub) {
            engine.RegisterScene("HubTest", [] { hub::BuildHubRoot(); });
            engine.LoadSceneNow("HubTest");
            engine.StepFrames(1);
            hub::AdsAll::Instance->RequestVideo();
            // Gives the requested video time to load before the hub scene is left.
            Wait(2.0f);
        }
        hub::MainAll::_indexGame = hub::MainAll::_PlaySnake;
        engine.LoadSceneNow(Quarnish::SnakeScene::NAME);
        engine.StepFrames(1);
    }

    void Wait(float seconds, float fps = 50.0f) {
        // At the default 50 frames a second, Wait(0.5f) runs 25 frames.
        clock += seconds;
        engine.StepSeconds(seconds, fps);
    }
    void Frames(int n) { engine.StepFrames(n, 50.0f); }

    GameFramework::Game& Game() { return *GameFramework::Game::Instance(); }
    Quarnish::BallSnake& Snake() { return *Quarnish::BallSnake::Instance(); }
    Quarnish::Ball* Head() { return Quarnish::BallManager::Instance()->MainBall(); }
    int Score() { return GameFramework::SimpleGame::ScoreManager::Instance()->Score(); }

    Quarnish::Block* MakeBlock(int value, const engine::Vector3& at) {
        // Blocks come from a pool, so value and place are set anew each time.
        Quarnish::Block* block = Quarnish::BlockFactory::Instance()->CreateBlock();
        block->SetValue(value);
        block->transform()->SetPosition(at);
        return block;
    }

    int CountLines(const std::string& text) const {
        // Only a line equal to the whole text counts; one that merely contains it does not.
        int n = 0;
        for (const auto& line : log.Lines())
            n += line.text == text ? 1 : 0;
        return n;
    }
};
