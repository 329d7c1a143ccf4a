/*
 * Gives the border's renderers their wall material when the theme materials raise their init
 * event; with no ThemeMaterials instance it leaves them as they are.
 */
#include "games/maze_paint/views/SouthBorder.h"

#include "games/maze_paint/themes/ThemeMaterials.h"

namespace maze_paint {

void SouthBorder::Start() {
    if (!ThemeMaterials::HasInstance())
        return;
    // No subscription is kept for this listener, so it checks that the border still exists before
    // it calls Init.
    engine::Ref<SouthBorder> self = this;
    ThemeMaterials::GetInstance()->initEvent.AddListener([self] {
        if (self)
            self->Init();
    });
}

void SouthBorder::Init() {
    if (!ThemeMaterials::HasInstance())
        return;
    for (const auto& renderer : renderers)
        if (renderer)
            renderer->SetSharedMaterial(ThemeMaterials::GetInstance()->BlockTileMaterialLight);
}

} // namespace maze_paint
