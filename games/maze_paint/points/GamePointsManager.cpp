/*
 * Reads and writes points through the player account, so this object keeps no total of its own.
 * Points rise through awards and drop to zero on a lost level; both changes are announced after
 * the account is updated.
 */
#include "games/maze_paint/points/GamePointsManager.h"

#include "games/maze_paint/store/PlayerAccount.h"
#include "games/maze_paint/levels/WorldManager.h"

#include "engine/core/Saturating.h"

namespace maze_paint {

void GamePointsManager::OnCreated() {
    // Takes the base's place: the slot stays free, as readers expect.
    if (_instance.get() == this)
        _instance = nullptr;
    _playerAccount = PlayerAccount::GetOrCreateInstance();
    // If this yields null there is no subscription, and lost levels leave the points standing.
    if (WorldManager* world = WorldManager::GetInstance())
        levelEndSubscription = world->OnLevelEndEvent.Subscribe([this](bool victory) { OnLevelEnd(victory); });
}

int GamePointsManager::ActualGamePoints() const {
    return _playerAccount ? _playerAccount->ActualGamePoints().Value() : 0;
}

int GamePointsManager::BestGamePoints() const {
    return _playerAccount ? _playerAccount->BestGamePoints().Value() : 0;
}

void GamePointsManager::OnLevelEnd(bool victory) {
    if (victory || !_playerAccount)
        return;
    _playerAccount->ActualGamePoints().SetValue(0);
    OnGamePointsChangedEvent.Invoke(0, EGamePointsType::None);
}

// With 40 current, 45 best and 10 added, both become 50; listeners receive the 10, not the total.
// Saturation stops an overflow from wrapping.
void GamePointsManager::AddPoints(int addPoints, EGamePointsType pointsType) {
    if (!_playerAccount)
        return;
    _playerAccount->ActualGamePoints().SetValue(engine::SaturatingAdd(_playerAccount->ActualGamePoints().Value(), addPoints));
    if (BestGamePoints() < ActualGamePoints())
        _playerAccount->BestGamePoints().SetValue(ActualGamePoints());
    OnGamePointsChangedEvent.Invoke(addPoints, pointsType);
}

} // namespace maze_paint
