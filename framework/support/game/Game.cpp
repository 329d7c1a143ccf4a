/*
 * Drives a play through load, start, game over and load end by setting flags, then notifying the
 * registered behaviours, then raising the static events. The flags change first, so hooks and
 * listeners already see the new state. Registrations made while the load notification runs are
 * queued and merged afterwards.
 */
#include "framework/support/game/Game.h"

#include "hub/MainAll.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace GameFramework {

engine::Ref<Game> Game::instance;
engine::Event<> Game::onLoadGame;
engine::Event<> Game::onLoadGameEnd;
engine::Event<> Game::onGameStart;
engine::Event<> Game::onGameOver;
engine::Event<> Game::onGameStateChange;

void Game::Awake() {
    engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStays);
}

void Game::OnDestroy() {
    // A duplicate that was refused the slot must not clear it for the holder when it is destroyed.
    if (instance.get() == this)
        instance.reset();
}

void Game::Update() {
    const float dt = engine::Time::deltaTime();
    // Play time stands still during a game over. With frames of 0.2 s, the default delay of 0.5 is
    // met on the third frame, at 0.6.
    if (gameOver)
        timeSinceGameOver += dt;
    else if (gameStarted)
        playTime += dt;
}

EGameState Game::State() const {
    // gameStarted stays set through a game over, so it is tested first and gameOver then tells the
    // two later states apart.
    if (!gameStarted)
        return EGameState::Cover;
    return gameOver ? EGameState::GameOver : EGameState::Play;
}

void Game::Notify(void (IGameBehaviour::*hook)()) {
    const std::vector<Entry> snapshot = gameBehaviours;
    for (const Entry& entry : snapshot)
        if (entry.Alive())
            (entry.behaviour->*hook)();
}

void Game::LoadGame() {
    // Ending the previous load clears gameStarted; otherwise the GameStart below would return at
    // once and the new play would not start.
    if (gameLoaded)
        LoadGameEnd();
    gameLoaded = true;
    playTime = 0.0f;
    timeSinceGameOver = 0.0f;
    // The first load finds firstGameLoadEnd still false, so firstGameLoad turns false from the
    // second load on.
    if (firstGameLoadEnd)
        firstGameLoad = false;
    // Must be set before the notification: a GameBehaviour created inside a load hook is not in
    // the snapshot and loads itself through LateLoad, which tests this flag.
    gameLoadedAtLeastOnce = true;
    gameOver = false;

    loopingThroughGameBehaviours = true;
    Notify(&IGameBehaviour::NotifyLoadGame);
    loopingThroughGameBehaviours = false;

    // Additions are merged before removals, so a behaviour that registered and unregistered during
    // the same load does not stay in the list.
    for (Entry& entry : gamebehavioursToRegister)
        gameBehaviours.push_back(std::move(entry));
    gamebehavioursToRegister.clear();
    for (const Entry& entry : gamebehavioursToUnregister)
        Remove(gameBehaviours, entry.behaviour);
    gamebehavioursToUnregister.clear();

    onLoadGame.Raise();
    firstGameLoadEnd = true;
    if (immediateStart)
        GameStart();
    onGameStateChange.Raise();
}

void Game::LoadGameEnd() {
    gameStarted = false;
    gameLoaded = false;
    Notify(&IGameBehaviour::NotifyLoadGameEnd);
    onLoadGameEnd.Raise();
}

void Game::CallFirstLoadGame() {
    if (!gameLoadedAtLeastOnce)
        LoadGame();
}

void Game::CallManualLoadGameEnd() {
    if (gameLoaded)
        LoadGameEnd();
}

void Game::GameStart() {
    if (gameStarted)
        return;
    gameStarted = true;
    Notify(&IGameBehaviour::NotifyGameStart);
    onGameStart.Raise();
    onGameStateChange.Raise();
}

void Game::GameOver() {
    if (gameOver)
        return;
    gameOver = true;
    Notify(&IGameBehaviour::NotifyGameOver);
    onGameOver.Raise();
    onGameStateChange.Raise();
}

void Game::CancelGameOver() {
    if (!gameOver)
        return;
    gameOver = false;
    onGameStateChange.Raise();
}

void Game::Register(IGameBehaviour* behaviour) {
    // The life record lets Notify skip an object freed since it registered. An implementor that is
    // not an engine::Object has none and counts as alive, so it must unregister before it dies.
    auto* object = dynamic_cast<engine::Object*>(behaviour);
    Entry entry{behaviour, object ? object->Life() : nullptr};
    (loopingThroughGameBehaviours ? gamebehavioursToRegister : gameBehaviours).push_back(std::move(entry));
}

void Game::Unregister(IGameBehaviour* behaviour) {
    if (loopingThroughGameBehaviours)
        gamebehavioursToUnregister.push_back(Entry{behaviour, nullptr});
    else
        Remove(gameBehaviours, behaviour);
}

void Game::Remove(std::vector<Entry>& list, IGameBehaviour* behaviour) {
    auto it = std::find_if(list.begin(), list.end(), [behaviour](const Entry& e) { return e.behaviour == behaviour; });
    if (it != list.end())
        list.erase(it);
}

void Game::Restart() {
    switch (restartMode) {
    case EGameRestartMode::HardSceneReload:
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
        break;
    case EGameRestartMode::ManagedRestart:
        LoadGame();
        break;
    }
}

void Game::BackMM() {
    hub::MainAll* main = engine::FindObjectOfType<hub::MainAll>();
    // An existing MainAll is reused; otherwise one is added to this object to carry out the
    // return.
    if (!main)
        main = gameObject()->AddComponent<hub::MainAll>();
    main->BackMM();
}

} // namespace GameFramework
