/*
 * Runs the taxi scene inside a real engine for each test, with the outside world replaced by
 * controllable values. The constructor sets the log, clock, store and network state and registers
 * the scene, all before anything is loaded. Open then goes through the hub if asked, stores the
 * level, seeds the random numbers and loads the scene. Manager, Car and Roads dereference the
 * scene's live instance, so they may be used only after Open.
 */
#pragma once
// The whole scene "Game" in an engine with the hub's kept objects (ad policy
// and the stand-in network), a fake wall clock, an in-memory store and a
// captured log; a press held on the touch area drives.
#include "games/taxi/TaxiScene.h"
#include "games/taxi/driving/CrossingControl.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/road/GenerateRoad.h"
#include "games/taxi/road/PickUpGameManager.h"
#include "games/taxi/shell/GameCanvasControl.h"

#include "hub/AdsAll.h"
#include "hub/HubRoot.h"
#include "hub/MainAll.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

struct TaxiSceneFixture : ::testing::Test {
    engine::Engine engine;
    double clock = 1.0e9;
    engine::LogCapture log;

    TaxiSceneFixture() {
        engine::LogSettings::SetForced(true);
        engine.SetWallClock([this] { return clock; });
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        taxi::TaxiScene::Register();
    }
    // The override is set through a static call and not on this engine, so it is cleared here to
    // keep it from reaching later tests.
    ~TaxiSceneFixture() override { engine::Reachability::SetOverride(std::nullopt); }

    // A storedLevel of 0 leaves the key unwritten, so the scene meets whatever the store already
    // holds. The seed is set after the hub part, so random draws made there cannot shift the
    // level's layout.
    void Open(int storedLevel = 1, int seed = 1, bool withHub = true) {
        if (withHub) {
            engine.RegisterScene("HubTest", [] { hub::BuildHubRoot(); });
            engine.LoadSceneNow("HubTest");
            engine.StepFrames(1);
            hub::AdsAll::Instance->RequestVideo();
            Wait(2.0f);
        }
        if (storedLevel != 0)
            engine::PlayerPrefs::SetInt("CurrentLevel", storedLevel);
        engine::Random::InitState(seed);
        hub::MainAll::_indexGame = hub::MainAll::_PlayCarPickUp;
        engine.LoadSceneNow(taxi::TaxiScene::NAME);
        engine.StepFrames(1);
    }

    // The clock jumps by the whole span before the first frame runs, so code reading the wall
    // clock sees the end time throughout the stepped frames.
    void Wait(float seconds, float fps = 60.0f) {
        clock += seconds;
        engine.StepSeconds(seconds, fps);
    }

    taxi::PickUpGameManager& Manager() { return *taxi::PickUpGameManager::Instance; }
    taxi::TargetWalker& Car() { return *Manager().Car; }
    taxi::GenerateRoad& Roads() { return *Manager().RG; }

    // Every crossing's traffic stopped and cleared, and no stretch starts again.
    void TrafficOff() {
        // Segment lists are numbered 0 to 4, and a null list is skipped. The cars go before the
        // list is cleared, because the list is the way to reach the crossings here.
        for (int n = 0; n < 5; ++n) {
            if (auto* list = Roads().SegmentList(n)) {
                for (auto& crossing : *list)
                    if (crossing)
                        crossing->destoryTheCrossingCar();
                list->clear();
            }
        }
    }
    // Goes through the HUD's own handlers and not the car, so the HUD's touch gate still applies.
    // Without a HUD it does nothing.
    void Hold(bool held) {
        if (auto* hud = taxi::GameCanvasControl::Instance.get()) {
            if (held)
                hud->TouchDetected();
            else
                hud->NotTouching();
        }
    }
};
