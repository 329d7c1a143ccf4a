/*
 * Requests a load in Start unless the registered Game has already had one.
 */
#include "framework/support/game/CallFirstLoadGame_OnStart.h"

#include "framework/support/game/Game.h"

namespace GameFramework {

void CallFirstLoadGame_OnStart::Start() {
    if (Game* game = Game::Instance(); game && !game->IsGameLoadedAtLeastOnce())
        game->LoadGame();
}

} // namespace GameFramework
