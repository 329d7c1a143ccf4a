/*
 * Picks a scheme by level index, falling back to the last opening scheme when there are no loop
 * schemes.
 */
#include "games/maze_paint/themes/ColorSchemeManager.h"

#include "engine/core/Random.h"

namespace maze_paint {

std::shared_ptr<LevelColorScheme> ColorSchemeManager::GetColorScheme(int i) const {
    if (i >= 0 && i < static_cast<int>(firstColorSchemes.size()))
        return firstColorSchemes[i];
    if (loopColorSchemes.empty())
        return firstColorSchemes.empty() ? nullptr : firstColorSchemes.back();
    // Seeding with the index gives a replayed level the same scheme.
    engine::Random random(i);
    return loopColorSchemes[random.NextRange(0, static_cast<int>(loopColorSchemes.size()))];
}

} // namespace maze_paint
