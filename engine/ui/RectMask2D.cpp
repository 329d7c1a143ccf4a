/*
 * Accepts a screen point when it falls inside this object's rect, and accepts any point when the
 * transform is not a RectTransform.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectMask2D::RectMask2D() {
    SetReceivesFrameCallbacks(false);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
    auto* rect = RectTransform::From(transform());
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

} // namespace engine
