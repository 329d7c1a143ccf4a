#include "games/maze_paint/themes/LevelColorScheme.h"

#include "games/maze_paint/levels/GameConfig.h"

#include "engine/core/Random.h"

namespace maze_paint {

void LevelColorScheme::SetupForLevel(int levelNum) {
    GameConfig defaults;
    const GameConfig& config = GameConfig::HasInstance() ? *GameConfig::GetInstance() : defaults;
    engine::Random random(levelNum);
    // A draw from 0 to max - min - 1, both ends included (the generator's upper bound is exclusive).
    _colorStep = config.ColorSchemeStepMin + random.NextRange(0, config.ColorSchemeStepMax - config.ColorSchemeStepMin);
}

} // namespace maze_paint
