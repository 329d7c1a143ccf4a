#pragma once
// One visual theme: its id, colour schemes, the templates of its ball, tiles
// and materials, and the victory options its views follow.
#include "games/maze_paint/themes/ColorSchemeManager.h"

#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace maze_paint {

class ThemeData {
public:
    std::string id = "THEME_ID_PLACEHOLDER";
    std::shared_ptr<::maze_paint::ColorSchemeManager> ColorSchemeManager;
    engine::Prefab playerViewTemplate;
    engine::Prefab tileTemplate;
    engine::Prefab themeMaterialManagerTemplate;
    bool UseDefaultVictoryParticles = true;
    bool UseSpriteMaskOnVictory = false;
    std::vector<engine::Prefab> victoryEffectTemplates;
    bool VictoryColorAnimation = false;
    bool MultipleFloorColors = true;
    bool PlayPaintAnimation = true;
};

} // namespace maze_paint
