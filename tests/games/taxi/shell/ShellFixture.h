#pragma once
// The taxi shell in an engine of its own: in-memory store, scripted mouse,
// fixed frames, the hub's kept services in front, and a parked taxi (its
// object inactive, so it never drives) that the interface reads.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/shell/GameCanvasControl.h"
#include "games/taxi/shell/GameOverPanelControl.h"
#include "games/taxi/shell/TaxiShellBuilder.h"
#include "hub/AdsAll.h"
#include "hub/HubRoot.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace taxi::test {

struct ShellFixture : ::testing::Test {
    engine::Engine engine;
    engine::ScriptedInput& input = engine::ScriptedInput::Attach(engine);
    TaxiShell shell;
    engine::Ref<TargetWalker> car;
    engine::LogCapture log;

    // The game scene's name: the kept interface objects stay only for it.
    static inline const std::string SCENE = "Game";

    explicit ShellFixture(int width = 540, int height = 960) {
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        engine::Random::InitState(11);
        input.SetScreenSize(width, height);
        engine.RegisterScene("HubRootOnly", [] { hub::BuildHubRoot(); });
        engine.RegisterScene(SCENE, [this] { BuildScene(); });
        engine.RegisterScene("Other", [] { engine::GameObject::Create("Nothing"); });
        // The ad policy turns the log off at start; these tests read it.
        engine::LogSettings::SetForced(true);
    }

    void BuildScene() {
        shell = TaxiShellBuilder::Build();
        engine::GameObject* taxi = engine::GameObject::Create("Car");
        taxi->SetActive(false);
        car = taxi->AddComponent<TargetWalker>();
        car->Character = true;
        shell.hud->Car = car;
    }

    // The hub's kept objects first (as the program has them), then the shell.
    void Open() {
        engine.LoadSceneNow("HubRootOnly");
        engine.StepFrames(1);
        engine.LoadSceneNow(SCENE);
        engine.StepFrames(2);
    }
    // Sets the run up as the passenger spawner does, with `passengers`.
    void SetUpRun(int passengers = 3) {
        car->MenToPickUpList.assign(static_cast<std::size_t>(passengers), {});
        shell.hud->ActivateGameCanvas();
        engine.StepFrames(1);
    }
    void Seconds(float seconds) { engine.StepSeconds(seconds); }

    std::string TextOf(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }
    ~ShellFixture() override { engine::LogSettings::SetForced(false); }

    int CountLogged(const std::string& fragment) const {
        int n = 0;
        for (const engine::LogLine& l : log.Lines())
            n += l.text.find(fragment) != std::string::npos;
        return n;
    }
    int Opportunities() const { return hub::AdsAll::Instance ? hub::AdsAll::Instance->OpportunityCount() : -1; }

    // Presses at a window point (top-left origin) for one frame and
    // releases it in the next.
    void TapAt(engine::Vector2 pixel) {
        input.MouseDown(pixel);
        engine.StepFrames(1);
        input.MouseUp(pixel);
        engine.StepFrames(1);
    }
    std::optional<engine::Rect> RectOf(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        if (!object)
            return std::nullopt;
        return engine::CanvasSystem::ScreenRectOf(*object);
    }
    void Tap(const std::string& name) {
        std::optional<engine::Rect> rect = RectOf(name);
        ASSERT_TRUE(rect) << name;
        TapAt(rect->center());
    }
    engine::Vector2 Centre() const {
        return {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2};
    }
};

} // namespace taxi::test
