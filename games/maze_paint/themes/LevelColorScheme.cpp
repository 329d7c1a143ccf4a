#include "games/maze_paint/themes/LevelColorScheme.h"

#include "engine/core/Random.h"

namespace maze_paint {

void LevelColorScheme::SetupForLevel(int levelNum, int stepMin, int stepMax) {
    engine::Random random(levelNum);
    _colorStep = stepMin + random.NextRange(0, stepMax - stepMin - 1);
}

} // namespace maze_paint
