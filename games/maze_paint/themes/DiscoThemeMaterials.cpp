/*
 * Appends materials in the scheme's colour order, so that order decides their positions.
 */
#include "games/maze_paint/themes/DiscoThemeMaterials.h"

namespace maze_paint {

void DiscoThemeMaterials::InitPaintedMaterials() {
    for (const engine::Color& color : colorScheme->paintedColors)
        paintedTileMaterials.push_back(PaintedCopy(color));
}

} // namespace maze_paint
