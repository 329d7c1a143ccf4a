#pragma once
// The base of a component that takes part in the game lifecycle. It registers
// with the scene's Game when created and turns the notifications into hooks,
// catching up on a load and a start it missed (created late, or inactive at
// the load). Subclasses override the On... hooks, never Awake, Start or
// OnDestroy; an override of OnEnable must call GameBehaviour::OnEnable.
#include "framework/support/game/IGameBehaviour.h"

#include "engine/core/Behaviour.h"

namespace GameFramework {

class Game;

class GameBehaviour : public engine::Behaviour, public IGameBehaviour {
public:
    GameBehaviour() = default;
    // A copy (a template cloned by Instantiate) starts its own lifecycle.
    GameBehaviour(const GameBehaviour& other) : engine::Behaviour(other), IGameBehaviour(other) {}

    void NotifyLoadGame() override;
    void NotifyLoadGameEnd() override;
    void NotifyGameStart() override;
    void NotifyGameOver() override;

    bool FirstLevelStart() const { return firstLevelLoad; }
    bool HaveLevelStartAtLeastOnce() const { return haveBehaviourKnownAGameLoadAtLeastOnce; }
    bool Started() const { return started; }
    bool Created() const { return created; }
    // The registered Game (named apart from the class so subclasses can still
    // write Game::Instance()).
    GameFramework::Game* GetGame() const;

    void Awake() final;
    void Start() final;
    void OnEnable() override;
    void OnDestroy() final;

protected:
    virtual void OnLoadGame() {}
    virtual void OnLoadGameEnd() {}
    virtual void OnGameStart() {}
    virtual void OnGameOver() {}
    virtual void OnCreated() {}
    virtual void OnCreatedEnd() {}
    virtual void OnStart() {}
    virtual void OnStartEnd() {}

private:
    void LateLoad();
    void DoLoadGame();
    void DoLoadGameEnd();
    void DoGameStart();
    bool Gone() const;

    bool created = false;
    bool started = false;
    bool levelLoadedWhenInactive = false;
    bool gameStartedBeforeLoad = false;
    bool firstLevelLoad = true;
    bool haveBehaviourKnownAGameLoadAtLeastOnce = false;
    bool gameLoaded = false;
    bool gameStarted = false;
};

} // namespace GameFramework
