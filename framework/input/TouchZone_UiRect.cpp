/*
 * Asks the UI utility whether a screen point falls in the element's rectangle, then applies the
 * optional inversion.
 */
#include "framework/input/TouchZone_UiRect.h"

#include "engine/ui/RectTransformUtility.h"

namespace UniButton {

bool TouchZone_UiRect::_ContainsScreenPoint(const engine::Vector2& screenPoint, const engine::Camera& camera) const {
    const engine::RectTransform* rect = uiRect.get();
    // Returns before the inversion, so invertZone does not turn a missing element into a hit.
    if (!rect)
        return false;
    const bool inside = engine::RectTransformUtility::RectangleContainsScreenPoint(
        *rect, screenPoint, const_cast<engine::Camera*>(&camera));
    return inside != invertZone;
}

} // namespace UniButton
