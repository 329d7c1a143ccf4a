/*
 * Runs one level from stored progress to result. CheckLevel fixes the level index and its info
 * once per manager, CreateWorld spawns the theme's objects and fires the launch event, and EndGame
 * records the outcome and tells its listeners. Progress passes to the next scene through the
 * player account, not through this object.
 */
#include "games/maze_paint/levels/WorldManager.h"

#include "games/maze_paint/levels/DataManager.h"
#include "games/maze_paint/levels/GameConfig.h"
#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/ball/Player.h"
#include "games/maze_paint/store/PlayerAccount.h"

#include "hub/RewardTargets.h"

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace maze_paint {

void WorldManager::OnCreated() {
    _playerAccount = PlayerAccount::GetOrCreateInstance();
    _gameConfig = GameConfig::GetInstance();
    CheckLevel();
    hub::RewardTargets::Register(GAME_INDEX, this, [this] { OnReward(); });
}

void WorldManager::OnDestroy() {
    // The registered callback captures `this`, so it has to go before the manager does.
    hub::RewardTargets::Unregister(GAME_INDEX, this);
    SceneSingleton::OnDestroy();
}

void WorldManager::Start() {
    CreateWorld();
}

void WorldManager::CheckLevel() {
    // A filled _levelInfo marks the work as done. LevelInfo may call this before OnCreated has
    // run, which is why the account is fetched here as well.
    if (_levelInfo)
        return;
    if (!_playerAccount)
        _playerAccount = PlayerAccount::GetOrCreateInstance();
    currentLevel = _playerAccount->CurrentLevel().Value();
    // The level's number is one more than its index: the last index leaves room for it.
    if (currentLevel < 0 || currentLevel > LAST_LEVEL) {
        const int clamped = currentLevel < 0 ? 0 : LAST_LEVEL;
        engine::LogError(engine::Str("Stored level ", currentLevel, " is outside 0 to ", LAST_LEVEL, "; playing level index ",
                                     clamped));
        currentLevel = clamped;
        // The corrected index is written back, so the win in EndGame counts on from a valid value.
        _playerAccount->CurrentLevel().SetValue(clamped);
    }
    DataManager* catalogue = DataManager::GetInstance();
    _levelInfo = catalogue ? catalogue->GetLevelInfo(currentLevel) : std::make_shared<CreluneLevelInfo>();
    if (!catalogue)
        _levelInfo->SetNum(currentLevel);
}

const std::shared_ptr<CreluneLevelInfo>& WorldManager::LevelInfo() {
    CheckLevel();
    return _levelInfo;
}

bool WorldManager::IsTutorialLevel() {
    return LevelInfo()->NumHuman == 1;
}

void WorldManager::CreateWorld() {
    if (isGameLaunched)
        return;
    DataManager* catalogue = DataManager::GetInstance();
    std::shared_ptr<ThemeData> theme = catalogue ? catalogue->CurrentTheme() : nullptr;
    if (theme) {
        if (ObrintGrid* grid = ObrintGrid::GetInstance())
            grid->tileTemplate = theme->tileTemplate;
        if (theme->themeMaterialManagerTemplate)
            engine::Instantiate(theme->themeMaterialManagerTemplate);
        // The previous player goes before the new ball is made, so that the two don't compete for
        // the singleton.
        if (Player::HasInstance()) {
            engine::Log("Destroying old player");
            Player::GetInstance()->DestroySingleton();
        }
        if (theme->playerViewTemplate) {
            engine::GameObject* ball = engine::Instantiate(theme->playerViewTemplate);
            ball->SetActive(true);
            if (Player* player = ball->GetComponentInChildren<Player>())
                player->SetReady();
        }
    }
    // Set before the event, so listeners already see IsGameLaunched() as true and a nested
    // CreateWorld returns at once. Both steps happen without a theme too.
    isGameLaunched = true;
    _initEvent.Invoke();
}

void WorldManager::FireOnGameLaunch(std::function<void()> action) {
    _initEvent.AddListener(std::move(action));
}

void WorldManager::EndGame(bool victory) {
    // The first result stands: a second call changes nothing, so the stored level can't advance
    // twice.
    if (_isGameEnd) {
        engine::LogError("WTF!!!");
        return;
    }
    _isGameEnd = true;
    // Closing the offer makes OnReward ignore a reward that arrives after the level has ended.
    skipOfferOpen = false;
    if (victory) {
        isGameWin = true;
        StoredIntValue& level = _playerAccount->CurrentLevel();
        // At LAST_LEVEL the sum is the largest int and is clamped back, so the last level repeats.
        // currentLevel is left alone and still names the level just played when the event below is
        // raised.
        level.SetValue(std::clamp(engine::SaturatingAdd(level.Value(), 1), 0, LAST_LEVEL));
    } else {
        isGameFailure = true;
    }
    OnLevelEndEvent.Raise(victory);
}

void WorldManager::OnReward() {
    if (!skipOfferOpen) {
        engine::Log("WorldManager : reward without an open skip offer ignored");
        return;
    }
    WinGame();
}

void WorldManager::LoadNextScene() {
    // Raised before the load is requested, so listeners can react first. ReloadScene skips this
    // event.
    OnNextSceneLoadEvent.Raise();
    LoadGameScene();
}

void WorldManager::LoadGameScene() {
    engine::SceneManager::LoadScene(GAME_SCENE);
}

} // namespace maze_paint
