/*
 * Sets up an isolated engine for the UI tests and offers short calls to drive the screens and read
 * them back. The constructor prepares the global services and registers the scenes, and Start then
 * loads the hub and the game and fills the pointers that the other helpers use, so it has to run
 * before them. Time moves through Frame, which advances the wall clock and the engine together;
 * Frames, Wait, Tap, Play, Win and Lose are built on it. The reading helpers look screens and
 * objects up afresh at each call, so they keep working when objects are rebuilt.
 */
#pragma once
// The bottle game's screens over its two managers and a bare bottle (no
// world, no body), with the hub's kept services, an in-memory store and the
// stand-in ad network, stepped frame by frame. A win is the finish trigger's
// call; a loss is the bottle's crash event.
#include "games/bottle_flip/core/BootleGameManager.h"
#include "games/bottle_flip/core/BottleControl.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/GamePlayControl.h"
#include "games/bottle_flip/core/LevelProgressControl.h"
#include "games/bottle_flip/ui/BottleUIManager.h"
#include "games/bottle_flip/ui/BottleUiBuilder.h"
#include "games/bottle_flip/ui/GamePlayUI.h"
#include "games/bottle_flip/ui/WindowUI.h"

#include "hub/AdsAll.h"
#include "hub/HubRoot.h"
#include "hub/MainAll.h"
#include "hub/MyRate.h"
#include "hub/MyTipView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/net/Reachability.h"
#include "engine/services/AdNetwork.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

struct BottleUiFixture : ::testing::Test {
    using State = bottle_flip::BootleGameManager::State;
    using Screen = bottle_flip::EScreenType;

    // Members are built in the order they are declared and destroyed in reverse. The engine has to
    // stay ahead of input, whose initialiser attaches to it.
    engine::Engine engine;
    engine::LogCapture log;
    // A double, because at 1.0e9 neighbouring float values are 64 apart and adding a sixtieth of a
    // second would change nothing.
    double clock = 1.0e9;
    engine::ScriptedInput& input = engine::ScriptedInput::Attach(engine);
    bottle_flip::BootleGameManager* manager = nullptr;
    bottle_flip::GamePlayControl* gamePlay = nullptr;
    bottle_flip::BottleControl* bottle = nullptr;
    // Shared by the play controller and the screens, so a value written here by a test is what the
    // HUD reads.
    std::shared_ptr<bottle_flip::LevelProgressControl> progress;

    BottleUiFixture() {
        engine::LogSettings::SetForced(true);
        engine.SetWallClock([this] { return clock; });
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The game data outlives a single test. Dropping it after the store has been replaced
        // makes the next access load from the new, empty store instead of keeping an earlier
        // test's gems and levels.
        bottle_flip::GameData::ForgetInstance();
        engine.RegisterScene("HubTest", [] { hub::BuildHubRoot(); });
        engine.RegisterScene("BottleUiTest", [this] { BuildScene(); });
    }
    // The override is global and would otherwise still hold for tests that run after this one.
    ~BottleUiFixture() override { engine::Reachability::SetOverride(std::nullopt); }

    void BuildScene() {
        progress = std::make_shared<bottle_flip::LevelProgressControl>();
        bottle = engine::GameObject::Create("Bottle")->AddComponent<bottle_flip::BottleControl>();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        // The managers stay inactive until their links are set, so they do not come to life with
        // null pointers. The screens are built last because they take both managers by reference.
        managers->SetActive(false);
        gamePlay = managers->AddComponent<bottle_flip::GamePlayControl>();
        gamePlay->bottle = bottle;
        gamePlay->progressControl = progress;
        manager = managers->AddComponent<bottle_flip::BootleGameManager>();
        manager->gamePlay = gamePlay;
        manager->bottle = bottle;
        managers->SetActive(true);
        bottle_flip::BuildBottleUi(*manager, *gamePlay, progress);
    }

    // The hub's kept root, then the game scene, as the hub launches it. The
    // managers and the bottle are found by their instances, so a scene built
    // elsewhere (the game's own) serves as well.
    void Start(const std::string& scene = "BottleUiTest") {
        engine.LoadSceneNow("HubTest");
        Frame();
        hub::MainAll::_indexGame = hub::MainAll::_PlayBootle;
        engine.LoadSceneNow(scene);
        Frames(2);
        // For the bare scene these repeat what BuildScene stored. For any other scene BuildScene
        // does not run, and without these lines the pointers would stay null.
        manager = bottle_flip::BootleGameManager::Instance();
        gamePlay = bottle_flip::GamePlayControl::Instance.get();
        bottle = bottle_flip::BottleControl::Instance.get();
        progress = gamePlay ? gamePlay->progressControl : nullptr;
    }

    void Frame(float seconds = 1.0f / 60.0f) {
        // The clock moves first, so code that reads the time during the step already sees the new
        // value.
        clock += seconds;
        engine.Step(seconds);
    }
    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }
    void Wait(float seconds) {
        // Summing sixtieths in floats drifts a little. The margin of 0.0001 keeps Wait(0.5f) at 30
        // frames when the sum ends slightly below 0.5, where a plain comparison would run a 31st.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f)
            Frame();
    }

    // Presses the named control at its centre and releases it a frame later.
    void Tap(const std::string& name) {
        engine::GameObject* control = engine::GameObject::Find(name);
        // A failed assert returns from Tap alone; the calling test goes on after recording the
        // failure.
        ASSERT_NE(control, nullptr) << name;
        std::optional<engine::Rect> rect = engine::CanvasSystem::ScreenRectOf(*control);
        ASSERT_TRUE(rect) << name << " is not on screen";
        input.MouseDown(rect->center());
        Frame();
        input.MouseUp(rect->center());
        Frame();
    }

    bottle_flip::BottleUIManager& Ui() { return *bottle_flip::BottleUIManager::Instance(); }
    // A screen that has not been created yet counts as not shown, so this can be asked at any time
    // after Start.
    bool Shown(Screen type) {
        bottle_flip::WindowUI* screen = Ui().Created(type);
        return screen && screen->IsShown();
    }
    bool HudShown() {
        bottle_flip::WindowUI* hud = Ui().GamePlayHUD();
        return hud && hud->IsShown();
    }
    // The stack, bottom first, as type numbers: "0", "41".
    std::string StackText() {
        std::string text;
        for (bottle_flip::WindowUI* screen : Ui().Stack())
            text += std::to_string(static_cast<int>(screen->ScreenType()));
        return text;
    }
    static std::string TextOf(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
        // A missing object yields a readable marker instead of a crash, and the failed comparison
        // then names it.
        return text ? text->text() : "<missing " + name + ">";
    }
    // False for an object that cannot be found as well as for one that is switched off.
    static bool Active(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }

    void Play() {
        manager->StartGame();
        Frame();
    }
    void Win() {
        gamePlay->FinishLevel();
        Frame();
    }
    void Lose(float progressNormalized = 0.5f) {
        // The progress is set before the event is raised, because listeners of the crash may read
        // it during the call.
        progress->CurrentProgressNormalized = progressNormalized;
        bottle->OnBottleCrashed.Raise();
        Frame();
    }
    int Opportunities() { return hub::AdsAll::Instance->OpportunityCount(); }
    static bool RateShown() { return hub::MyRate::instance && hub::MyRate::instance->gameObject()->activeSelf(); }
};
