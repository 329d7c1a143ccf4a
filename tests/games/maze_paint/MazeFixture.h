#pragma once
// The maze game's scene in an engine with an in-memory store and the hub's
// kept services (ad policy, rate popup, toasts), stepped frame by frame.
#include "games/maze_paint/screens/MazePaintScenes.h"
#include "games/maze_paint/store/PlayerAccount.h"
#include "games/maze_paint/levels/WorldManager.h"

#include "hub/HubRoot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

struct MazeFixture : ::testing::Test {
    engine::Engine engine;
    engine::LogCapture log;

    MazeFixture() {
        engine::LogSettings::SetForced(true);
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine.RegisterScene("HubTest", [] { hub::BuildHubRoot(); });
        maze_paint::MazePaintScenes::Register();
    }
    ~MazeFixture() override { engine::Reachability::SetOverride(std::nullopt); }

    // The hub's kept services, then the game scene.
    void StartGame(int storedLevel = 0) {
        if (storedLevel != 0)
            engine::PlayerPrefs::SetInt("CurrentLevel", storedLevel);
        engine.LoadSceneNow("HubTest");
        engine.StepFrames(1);
        engine.LoadSceneNow("_GameScene");
        engine.StepFrames(2);
    }

    maze_paint::WorldManager& World() { return *maze_paint::WorldManager::GetInstance(); }
    maze_paint::PlayerAccount& Account() { return *maze_paint::PlayerAccount::GetOrCreateInstance(); }
};
