/*
 * Keeps the activator's index equal to the game state, once in Awake and again on each
 * onGameStateChange; without a Game the cover index is used.
 */
#include "framework/support/simple_game/ActivatorController_GameState.h"

#include "framework/support/game/Game.h"

namespace GameFramework::SimpleGame {

void ActivatorController_GameState::Awake() {
    listening = Game::onGameStateChange.Subscribe([this] { SelectCurrentState(); });
    SelectCurrentState();
}

void ActivatorController_GameState::SelectCurrentState() {
    Game* game = Game::Instance();
    if (activator)
        activator->SetSelectedIndex(static_cast<int>(game ? game->State() : EGameState::Cover));
}

} // namespace GameFramework::SimpleGame
