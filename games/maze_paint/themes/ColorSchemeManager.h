#pragma once
// A theme's colour schemes: the first levels take theirs in order, later
// levels one of the loop schemes chosen by the level index.
#include "games/maze_paint/themes/LevelColorScheme.h"

#include <memory>
#include <vector>

namespace maze_paint {

class ColorSchemeManager {
public:
    std::vector<std::shared_ptr<LevelColorScheme>> firstColorSchemes;
    std::vector<std::shared_ptr<LevelColorScheme>> loopColorSchemes;

    std::shared_ptr<LevelColorScheme> GetColorScheme(int i) const;
};

} // namespace maze_paint
