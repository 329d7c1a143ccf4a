/*
 * Scores hits by the length of the current streak and the level being played. OnGoodHit extends or
 * resets the streak and passes the points on; PerformCombo reports the streak and clears it.
 */
#include "games/maze_paint/points/ComboManager.h"

#include "games/maze_paint/levels/GameConfig.h"
#include "games/maze_paint/levels/WorldManager.h"

#include "helpers/AudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Saturating.h"
#include "engine/core/Time.h"

namespace maze_paint {

using EGamePointsType = GamePointsManager::EGamePointsType;

void ComboManager::OnCreated() {
    _worldManager = WorldManager::GetInstance();
    _gameConfig = GameConfig::GetInstance();
    _gamePointsManager = GamePointsManager::GetInstance();
    _comboArrows = 0;
    // Gives Delay a starting point before the first hit.
    _lastCircleRemovedTime = engine::Time::realtimeSinceStartup();
}

float ComboManager::Delay() const {
    return engine::Time::realtimeSinceStartup() - _lastCircleRemovedTime;
}

void ComboManager::OnGoodHit(bool isFire, bool wasFeverHit) {
    _lastCircleRemovedTime = engine::Time::realtimeSinceStartup();
    int points = 0;
    EGamePointsType kind = EGamePointsType::Simple;
    if (isFire) {
        _comboArrows = 0;
        points = 10;
        kind = EGamePointsType::Fever;
    } else {
        ++_comboArrows;
        if (_comboArrows > 2 && comboArrowClip) {
            if (engine::AudioSource* source = helpers::AudioPlayer::GetOrCreateInstance()->Play(comboArrowClip))
                source->pitch += pitchStep * static_cast<float>(_comboArrows);
        }
        // The first two hits in a streak are worth 1 point, the third 2, the fourth 3.
        points = _comboArrows < 3 ? 1 : _comboArrows - 1;
        kind = _comboArrows > 2 ? EGamePointsType::Combo : EGamePointsType::Simple;
    }
    // Overrides the points chosen above, but a hit that isn't fire has still extended the streak.
    if (wasFeverHit) {
        points = 20;
        kind = EGamePointsType::Fever;
    }
    int level = _worldManager ? _worldManager->CurrentLevel() : 0;
    // The level index starts at 0, hence the added 1: a third hit on index 4 scores 2 * 5 = 10.
    // Saturation keeps high levels from overflowing.
    if (_gamePointsManager)
        _gamePointsManager->AddPoints(engine::SaturatingMul(points, engine::SaturatingAdd(level, 1)), kind);
}

void ComboManager::PerformCombo() {
    // After the level has ended the streak is neither reported nor cleared.
    if (_comboArrows > 0 && !(_worldManager && _worldManager->IsGameEnded())) {
        arrowComboEvent.Invoke(_comboArrows);
        _comboArrows = 0;
    }
}

} // namespace maze_paint
