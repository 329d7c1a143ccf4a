#pragma once
// The hub's scenes registered as the program registers them, with taps on
// named controls through the scripted input, so controls act inside a frame
// as they do for a player.
#include "HubFixture.h"

#include "hub/HubScenes.h"
#include "hub/MainAll.h"
#include "hub/MyAds.h"

#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/CanvasSystem.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
inline void PrintTo(const AnalyticsEvent& e, std::ostream* out) {
    *out << "{" << e.event << ", " << e.param << ", " << e.value << "}";
}
} // namespace engine

struct HubFlowFixture : HubFixture {
    engine::ScriptedInput& input = engine::ScriptedInput::Attach(engine);

    HubFlowFixture() {
        hub::RegisterHubScenes();
        hub::RegisterPlaceholdersForAllEntries();
    }

    // The program without the start-up scene: the hub builds the kept root.
    void OpenHub() {
        engine.LoadSceneNow("MainMenuGame");
        Frame();
    }

    // One frame of `seconds`, with the wall clock along.
    void Frame(float seconds = 1.0f / 60.0f) {
        clock += seconds;
        engine.Step(seconds);
    }
    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }

    // Presses the named control now and releases it, so that it is clicked
    // in the caller's next frame.
    void PressForNextFrame(const std::string& name) {
        engine::GameObject* control = engine::GameObject::Find(name);
        ASSERT_NE(control, nullptr) << name;
        std::optional<engine::Rect> rect = engine::CanvasSystem::ScreenRectOf(*control);
        ASSERT_TRUE(rect) << name << " is not on screen";
        input.MouseDown(rect->center());
        Frame();
        input.MouseUp(rect->center());
    }
    // Taps the named control; it has acted when this returns.
    void Tap(const std::string& name) {
        PressForNextFrame(name);
        Frame();
    }

    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name; }
    std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (const auto& line : engine.Journals().Entries("scenes"))
            names.push_back(line["scene"]);
        return names;
    }

    static bool SlotShown(int slot) {
        hub::MyAds* ads = hub::MyAds::instance.get();
        return ads && ads->_WERE_APP_APPEAR.at(static_cast<std::size_t>(slot))->activeSelf();
    }
    static void SetSlot(int slot, bool shown) {
        hub::MyAds::instance->_WERE_APP_APPEAR.at(static_cast<std::size_t>(slot))->SetActive(shown);
    }
    // Which of the three tiles (not the banner) are shown, as "010".
    static std::string Tiles() {
        std::string shown;
        for (int slot = 0; slot < hub::MyAds::_SHOW_Banner; ++slot)
            shown += SlotShown(slot) ? '1' : '0';
        return shown;
    }
};
