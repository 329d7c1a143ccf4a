#pragma once
// The rectangle of a UI element (an overlay canvas ignores the camera).
// Without an element every point is outside.
#include "framework/input/TouchZoneBase.h"

#include "engine/ui/RectTransform.h"

namespace UniButton {

class TouchZone_UiRect : public TouchZoneBase {
public:
    engine::Ref<engine::RectTransform> uiRect;
    bool invertZone = false;

protected:
    bool _ContainsScreenPoint(const engine::Vector2& screenPoint, const engine::Camera& camera) const override;
};

} // namespace UniButton
