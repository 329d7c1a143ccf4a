#pragma once
// Disco: one painted material per colour of the scheme.
#include "games/maze_paint/themes/ThemeMaterials.h"

namespace maze_paint {

class DiscoThemeMaterials : public ThemeMaterials {
protected:
    void InitPaintedMaterials() override;
};

} // namespace maze_paint
