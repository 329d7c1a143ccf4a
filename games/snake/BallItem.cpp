/*
 * Keeps the shown number in step with the item's value and measures its height.
 */
#include "games/snake/BallItem.h"

#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"

#include <string>

namespace Quarnish {

void BallItem::SetValue(int newValue) {
    // The value starts at 0, so SetValue(0) on a new item leaves its text untouched.
    if (newValue == value)
        return;
    value = newValue;
    if (valueTextComponent)
        valueTextComponent->text = std::to_string(value);
}

float BallItem::Extent() const {
    return top ? top->localPosition().y : 0.0f;
}

} // namespace Quarnish
