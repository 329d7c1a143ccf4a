/*
 * Ties a track item to the game's notifications for its lifetime and returns it to its pool once
 * the window has passed it.
 */
#include "games/snake/SpawnItem.h"

#include "games/snake/Spawner.h"

#include "framework/support/game/Game.h"

#include "engine/core/GameObject.h"

namespace Quarnish {

float SpawnItem::Top() const {
    return transform()->position().y + Extent();
}

void SpawnItem::Awake() {
    if (GameFramework::Game* game = GameFramework::Game::Instance())
        game->Register(this);
}

void SpawnItem::OnDestroy() {
    if (GameFramework::Game* game = GameFramework::Game::Instance())
        game->Unregister(this);
}

void SpawnItem::FixedUpdate() {
    Spawner* spawner = Spawner::Instance();
    // Measured at the top, so a tall item stays until all of it is below the line.
    if (spawner && Top() < spawner->Bottom())
        DestroyPoolInstance();
}

} // namespace Quarnish
