/*
 * Turns Game's notifications into hooks, with flags that keep a hook from running twice in one
 * play. Load comes before start: a start that arrives first is remembered and replayed after the
 * load. Awake, Start and OnEnable each check whether the Game has moved on without this component.
 */
#include "framework/support/game/GameBehaviour.h"

#include "framework/support/game/Game.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace GameFramework {

Game* GameBehaviour::GetGame() const {
    return Game::Instance();
}

bool GameBehaviour::Gone() const {
    return IsDestroyRequested() || gameObject()->IsDestroyRequested();
}

void GameBehaviour::Awake() {
    if (created)
        return;
    if (Game* game = Game::Instance())
        game->Register(this);
    else
        engine::LogWarning(engine::Str("GameBehaviour : no Game to register ", TypeName(), " with"));
    // OnCreated runs before LateLoad, so OnLoadGame can rely on what OnCreated set up.
    OnCreated();
    created = true;
    LateLoad();
}

void GameBehaviour::Start() {
    if (started)
        return;
    OnStart();
    started = true;
    if (Game* game = Game::Instance(); game && game->IsGameStarted())
        DoGameStart();
}

void GameBehaviour::OnEnable() {
    if (levelLoadedWhenInactive)
        LateLoad();
}

void GameBehaviour::OnDestroy() {
    // Teardown mirrors creation: OnStartEnd comes before OnCreatedEnd, and each runs only if its
    // counterpart did.
    if (started) {
        OnStartEnd();
        started = false;
    }
    if (created) {
        if (Game* game = Game::Instance())
            game->Unregister(this);
        OnCreatedEnd();
        created = false;
    }
}

void GameBehaviour::LateLoad() {
    if (Game* game = Game::Instance(); game && game->IsGameLoadedAtLeastOnce())
        DoLoadGame();
}

void GameBehaviour::NotifyLoadGame() {
    // Cleared here so that the start of the new play is not taken for a repeat.
    gameStarted = false;
    DoLoadGame();
}

void GameBehaviour::NotifyLoadGameEnd() {
    DoLoadGameEnd();
}

void GameBehaviour::NotifyGameStart() {
    DoGameStart();
}

void GameBehaviour::NotifyGameOver() {
    gameStarted = false;
    OnGameOver();
}

void GameBehaviour::DoLoadGame() {
    if (Gone() || gameLoaded)
        return;
    // A component that is inactive at its first load waits for OnEnable. Once it has loaded, later
    // loads reach it even while inactive.
    if (!isActiveAndEnabled() && !haveBehaviourKnownAGameLoadAtLeastOnce) {
        levelLoadedWhenInactive = true;
        return;
    }
    gameLoaded = true;
    OnLoadGame();
    haveBehaviourKnownAGameLoadAtLeastOnce = true;
    firstLevelLoad = false;
    levelLoadedWhenInactive = false;
    if (gameStartedBeforeLoad)
        DoGameStart();
}

void GameBehaviour::DoLoadGameEnd() {
    if (Gone())
        return;
    if (gameLoaded) {
        gameStartedBeforeLoad = false;
        gameLoaded = false;
        OnLoadGameEnd();
    }
}

void GameBehaviour::DoGameStart() {
    if (Gone() || gameStarted)
        return;
    if (gameLoaded) {
        gameStarted = true;
        OnGameStart();
    } else {
        // Example: inactive at the load, the component gets the start and lands here; enabling it
        // then runs OnLoadGame followed by OnGameStart.
        gameStartedBeforeLoad = true;
    }
}

} // namespace GameFramework
