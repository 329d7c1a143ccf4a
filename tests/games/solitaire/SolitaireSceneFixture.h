/*
 * Drives the solitaire scene from a test in a fixed order. The constructor sets up the store, the
 * random seed, the input and the scene registration, Plant may then store a game, and Start loads
 * the scene and enters Classic. Only after that do the table accessors, Click and Drag have
 * something to work on. The mouse helpers turn a world position into a pixel and step the engine
 * between events, while Press invokes a button's click event directly, without the pointer.
 */
#pragma once
// The solitaire scene in an engine of its own: in-memory store, scripted
// mouse, fixed frames, the hub's kept services when asked for. Presses go
// through the card colliders as a player's.
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/solitaire/shell/PlayGameController.h"
#include "games/solitaire/shell/PopupController.h"
#include "games/solitaire/shell/SolitairePanel.h"
#include "games/solitaire/shell/SolitaireScene.h"
#include "games/solitaire/shell/SoluteHomeController.h"
#include "games/solitaire/shell/SoluteSceneManager.h"
#include "games/solitaire/table/Card.h"
#include "games/solitaire/table/DrawCard.h"
#include "games/solitaire/table/SavedGame.h"
#include "games/solitaire/table/Table.h"

#include "tests/games/solitaire/BoardFixture.h"

#include "hub/AdsAll.h"
#include "hub/HubRoot.h"

#include <gtest/gtest.h>

namespace solitaire::test {

using engine::PlayerPrefs;

struct SolitaireSceneFixture : ::testing::Test {
    engine::Engine engine;
    engine::ScriptedInput* input = nullptr;
    SolitaireSceneFixture() {
        PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        // A fixed seed, set before any deal, gives each test the same shuffles on every run.
        engine::Random::InitState(7);
        input = &engine::ScriptedInput::Attach(engine);
        SolitaireScene::Register();
    }
    // The scene with the hub's kept services in front (ad policy, promotion).
    void LoadWithHub() {
        engine.RegisterScene("SolitaireWithHub", [] {
            hub::BuildHubRoot();
            SolitaireScene::Build();
        });
        engine.LoadSceneNow("SolitaireWithHub");
    }
    engine::Button* ButtonNamed(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }
    void Press(const char* name) {
        // The assertion leaves only this helper: after a missing button the test itself runs on.
        engine::Button* button = ButtonNamed(name);
        ASSERT_TRUE(button) << name;
        button->onClick.Invoke();
    }
    // Through the loading screen and Classic on the home screen.
    void Start(float seconds = 4.0f) {
        // A game to be restored has to be planted before this call. The 1.2 seconds outlast the
        // loading screen; the default 4 seconds leave time for a full deal, while tests with a
        // planted board pass 1.
        engine.LoadSceneNow(SolitaireScene::NAME);
        engine.StepSeconds(1.2f);
        SoluteHomeController::instance->OnButtonClassisClick();
        engine.StepSeconds(seconds);
    }
    Table& table() { return *Table::GetInstance(); }
    Board& board() { return table().compute.board; }
    PlayGameController& play() { return *table().playGame; }
    std::string Text(const char* name) { return engine::GameObject::Find(name)->GetComponent<engine::Text>()->text(); }
    // Fits a 540 by 960 window with the world origin at its centre and 100 pixels to a unit: world
    // (1, -2) becomes pixel (370, 280).
    engine::Vector2 Pixel(const engine::Vector3& world) { return {world.x * 100 + 270, world.y * 100 + 480}; }
    void Click(const engine::Vector3& world) {
        input->MouseDown(Pixel(world));
        engine.StepFrames(1);
        input->MouseUp(Pixel(world));
        engine.StepFrames(1);
    }
    void ClickCard(int value) { Click(table().Cards[value]->transform()->position()); }
    void Drag(const engine::Vector3& from, const engine::Vector3& to) {
        // Press, move and release each get frames of their own, so the table sees a drag in
        // progress before the drop.
        input->MouseDown(Pixel(from));
        engine.StepFrames(1);
        input->MouseMove(Pixel(to));
        engine.StepFrames(2);
        input->MouseUp(Pixel(to));
        engine.StepFrames(1);
    }
    void TapStock() { Click(table().m_CardDraw->transform()->position()); }
    void Plant(const Board& b, int time = 0, int moves = 0) {
        Deck deck;
        CardControl::InitCardValue(deck);
        PlayerPrefs::SetString("DATA_GAME_KLONDIKE", SavedGame::Write(-1, deck, b, time, moves));
    }
};

} // namespace solitaire::test
