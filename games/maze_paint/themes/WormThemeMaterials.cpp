/*
 * Builds a single painted material from the first two scheme colours and fits its fog to the
 * field's rows; with fewer than two colours it adds none.
 */
#include "games/maze_paint/themes/WormThemeMaterials.h"

#include "games/maze_paint/field/GridHelper.h"

namespace maze_paint {

void WormThemeMaterials::InitPaintedMaterials() {
    const auto& colors = colorScheme->paintedColors;
    if (colors.size() < 2)
        return;
    auto material = PaintedCopy(colors[0], "_Color2");
    material->SetColor("_Color1", colors[1]);
    // Our flat shader draws "_Color": the first colour stands for the blend.
    material->SetColor(colors[0]);
    if (GridHelper* helper = GridHelper::HasInstance() ? GridHelper::GetInstance() : nullptr) {
        // Both ends move inward by one: tiles from Z 0 to 10 give a fog from 1 to 9.
        material->SetFloat("_FogStart", helper->MinTileZ() + 1.0f);
        material->SetFloat("_FogEnd", helper->MaxTileZ() - 1.0f);
    }
    paintedTileMaterials.push_back(material);
}

} // namespace maze_paint
