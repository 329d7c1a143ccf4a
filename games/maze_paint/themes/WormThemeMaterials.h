#pragma once
// Worm: one painted material blending the scheme's first two colours along
// the field (a fog from the nearest to the farthest row).
#include "games/maze_paint/themes/ThemeMaterials.h"

namespace maze_paint {

class WormThemeMaterials : public ThemeMaterials {
protected:
    void InitPaintedMaterials() override;
};

} // namespace maze_paint
