#pragma once
// The level controller of "_GameScene": reads the level to play, builds the
// world from the current theme, raises the launch latch the field and views
// wait on, ends the level (a win advances the stored level once) and loads
// the next one. It is the maze game's reward target (index 5): a watched
// skip video wins the level.
#include "games/maze_paint/levels/CreluneLevelInfo.h"

#include "helpers/FireEvent.h"
#include "helpers/SceneSingleton.h"

#include "engine/core/Event.h"

#include <functional>
#include <limits>
#include <memory>

namespace maze_paint {

class GameConfig;
class PlayerAccount;

class WorldManager : public helpers::SceneSingleton<WorldManager> {
public:
    static constexpr const char* CLASS_NAME = "WorldManager";
    static constexpr const char* GAME_SCENE = "_GameScene";
    static constexpr int GAME_INDEX = 5;
    // The highest level index a stored value may name.
    static constexpr int LAST_LEVEL = std::numeric_limits<int>::max() - 1;

    int Score = 0;
    engine::Event<> scoreChangedEvent;
    engine::Event<bool> OnLevelEndEvent;
    engine::Event<> OnNextSceneLoadEvent;

    void WinGame() { EndGame(true); }
    void FailGame() { EndGame(false); }
    void EndGame(bool victory);
    const std::shared_ptr<CreluneLevelInfo>& LevelInfo();
    void CheckLevel();
    void CreateWorld();
    void FireOnGameLaunch(std::function<void()> action);

    int CurrentLevel() const { return currentLevel; }
    int CurrentLevelNumHuman() const { return currentLevel + 1; }
    bool IsGameEnded() const { return _isGameEnd; }
    bool IsGameWin() const { return isGameWin; }
    bool IsGameFailure() const { return isGameFailure; }
    bool IsGameLaunched() const { return isGameLaunched; }
    bool IsTutorialLevel();

    // The skip screen opened its rewarded offer; the reward path wins the
    // level only while it is open.
    void OpenSkipOffer() { skipOfferOpen = true; }
    bool SkipOfferOpen() const { return skipOfferOpen; }

    void LoadNextScene();
    static void LoadGameScene();
    static void ReloadScene() { LoadGameScene(); }

    void Start() override;
    void OnDestroy() override;

protected:
    void OnCreated() override;

private:
    void OnReward();

    engine::Ref<PlayerAccount> _playerAccount;
    engine::Ref<GameConfig> _gameConfig;
    std::shared_ptr<CreluneLevelInfo> _levelInfo;
    helpers::FireEvent _initEvent;
    int currentLevel = 0;
    bool isGameLaunched = false, isGameWin = false, isGameFailure = false, _isGameEnd = false;
    bool skipOfferOpen = false;
};

} // namespace maze_paint
