#pragma once
// The state machine of a game scene: cover, play, game over. It keeps the
// components registered for the lifecycle and notifies them, in registration
// order, of each load, load end, start and game over; static events carry the
// same moments to code that does not register.
#include "framework/support/game/EGameRestartMode.h"
#include "framework/support/game/EGameState.h"
#include "framework/support/game/IGameBehaviour.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace GameFramework {

class Game : public engine::Behaviour {
public:
    bool immediateStart = false;
    float delayBeforeCanRestart = 0.5f;
    EGameRestartMode restartMode = EGameRestartMode::HardSceneReload;

    static engine::Event<> onLoadGame;
    static engine::Event<> onLoadGameEnd;
    static engine::Event<> onGameStart;
    static engine::Event<> onGameOver;
    static engine::Event<> onGameStateChange;

    // The registered Game, or nullptr.
    static Game* Instance() { return instance.get(); }

    bool IsFirstGameLoad() const { return firstGameLoad; }
    bool IsGameLoadedAtLeastOnce() const { return gameLoadedAtLeastOnce; }
    bool IsGameLoaded() const { return gameLoaded; }
    bool IsGameStarted() const { return gameStarted; }
    bool IsGameOver() const { return gameOver; }
    float PlayTime() const { return playTime; }
    float TimeSinceGameOver() const { return timeSinceGameOver; }
    bool CanRestart() const { return gameOver && delayBeforeCanRestart <= timeSinceGameOver; }
    EGameState State() const;

    void LoadGame();
    void LoadGameEnd();
    void CallFirstLoadGame();
    void CallManualLoadGameEnd();
    void GameStart();
    void GameOver();
    void CancelGameOver();
    void Register(IGameBehaviour* behaviour);
    void Unregister(IGameBehaviour* behaviour);
    void Restart();
    // The hub's return path (the hub owns the restore of the engine settings).
    void BackMM();

    std::size_t RegisteredCount() const { return gameBehaviours.size(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Entry {
        IGameBehaviour* behaviour;
        std::shared_ptr<engine::ObjectLife> life; // empty for a non-object implementor
        bool Alive() const { return !life || life->object; }
    };

    // Walks a snapshot, so a component registered or destroyed by a hook
    // cannot disturb the walk.
    void Notify(void (IGameBehaviour::*hook)());
    static void Remove(std::vector<Entry>& list, IGameBehaviour* behaviour);

    static engine::Ref<Game> instance;

    std::vector<Entry> gameBehaviours;
    std::vector<Entry> gamebehavioursToUnregister;
    std::vector<Entry> gamebehavioursToRegister;
    bool loopingThroughGameBehaviours = false;
    bool firstGameLoadEnd = false;
    bool firstGameLoad = true;
    bool gameLoaded = false;
    bool gameLoadedAtLeastOnce = false;
    bool gameStarted = false;
    bool gameOver = false;
    float playTime = 0.0f;
    float timeSinceGameOver = 0.0f;
};

} // namespace GameFramework
