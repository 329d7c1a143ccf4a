/*
 * Alpha 0.5 with scale 0.5 gives 1 - 0.5 x 0.5 = 0.75.
 */
#include "framework/support/meshes/LinkRendererAlphaToGroupAlpha.h"

namespace vashk {

void LinkRendererAlphaToGroupAlpha::UpdateLink() {
    if (rendererFrom && groupTo)
        groupTo->SetAlpha(1.0f - (1.0f - rendererFrom->color().a) * scale);
}

} // namespace vashk
