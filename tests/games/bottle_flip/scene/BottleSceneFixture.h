/*
 * Sets up the engine with controlled services, then brings up the game by loading the hub's scene
 * first and the bottle scene after it. The constructor only registers the scenes; Start loads
 * them. The accessors dereference the game's instances without a check, so a test must call Start
 * before using them. Frames advance only when the engine is stepped.
 */
#pragma once
// The whole "SampleScene" as the hub launches it: the hub's kept services,
// an in-memory store, the stand-in ad network and a fixed wall clock,
// stepped frame by frame.
#include "games/bottle_flip/BottleFlipScene.h"
#include "games/bottle_flip/core/BootleGameManager.h"
#include "games/bottle_flip/core/BottleControl.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/GamePlayControl.h"
#include "games/bottle_flip/core/RoomDef.h"
#include "games/bottle_flip/core/WorldControl.h"

#include "hub/HubRoot.h"
#include "hub/MainAll.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <optional>

struct BottleSceneFixture : ::testing::Test {
    using State = bottle_flip::BootleGameManager::State;
    using PlayState = bottle_flip::GamePlayControl::State;

    engine::Engine engine;
    engine::LogCapture log;
    double clock = 1.0e9;
    // Members are built in the order they are declared, so input must stay below engine, which it
    // attaches to.
    engine::ScriptedInput& input = engine::ScriptedInput::Attach(engine);

    BottleSceneFixture() {
        engine::LogSettings::SetForced(true);
        // The lambda reads clock at each call, so a test moves the wall time by changing that
        // field; stepping frames does not change it.
        engine.SetWallClock([this] { return clock; });
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        bottle_flip::GameData::ForgetInstance();
        engine.RegisterScene("HubTest", [] { hub::BuildHubRoot(); });
        bottle_flip::BottleFlipScene::Register();
    }
    // The override is static and would outlast the fixture, so it is cleared for the tests that
    // follow.
    ~BottleSceneFixture() override { engine::Reachability::SetOverride(std::nullopt); }

    void Start(int storedLevel = -1) {
        // Level 0 is a real level, hence the comparison with zero; the default of -1 leaves the
        // stored data alone.
        if (storedLevel >= 0) {
            bottle_flip::GameData::Instance().CurrentLevel = storedLevel;
            // The level is saved before either scene loads, so it is already in place when they
            // start.
            bottle_flip::GameData::Instance().Save();
        }
        engine.LoadSceneNow("HubTest");
        engine.StepFrames(1);
        hub::MainAll::_indexGame = 7;
        engine.LoadSceneNow(bottle_flip::BottleFlipScene::NAME);
        engine.StepFrames(2);
    }

    bottle_flip::BootleGameManager& Manager() { return *bottle_flip::BootleGameManager::Instance(); }
    bottle_flip::GamePlayControl& Play() { return *bottle_flip::GamePlayControl::Instance; }
    bottle_flip::BottleControl& Bottle() { return *bottle_flip::BottleControl::Instance; }
    bottle_flip::WorldControl& World() { return *bottle_flip::WorldControl::Instance; }
    bottle_flip::GameData& Data() { return bottle_flip::GameData::Instance(); }
    engine::Vector3 BottlePosition() { return Bottle().transform()->position(); }
};
