/*
 * Keeps the image scale and the collider size equal to the stored height and width. Setting a
 * value equal to the default does nothing, so both must already start at that size.
 */
#include "games/snake/Bar.h"

#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace Quarnish {

void Bar::SetHeight(float value) {
    if (value == height)
        return;
    height = value;
    Resize();
}

void Bar::SetWidth(float value) {
    if (value == width)
        return;
    width = value;
    Resize();
}

void Bar::Resize() {
    if (imageRect)
        imageRect->SetLocalScale({width, height, 1.0f});
    if (boxCollider)
        boxCollider->SetSize({width, height});
}

} // namespace Quarnish
