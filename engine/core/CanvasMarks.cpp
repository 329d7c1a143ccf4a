/*
 * Climbs from a transform through its parents to find a UI node; a null transform counts as
 * outside.
 */
#include "engine/core/CanvasMarks.h"

#include "engine/core/Transform.h"

namespace engine {

bool CanvasMarks::InUi(const Transform* transform) {
    for (const Transform* t = transform; t; t = t->parent())
        if (t->IsUiNode())
            return true;
    return false;
}

void CanvasMarks::MarkIfUi(const Transform* transform) {
    if (InUi(transform))
        Mark();
}

} // namespace engine
