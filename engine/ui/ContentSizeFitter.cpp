/*
 * Resizes the fitter's own rect, one axis at a time, to the minimum or preferred size that
 * LayoutUtility reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ContentSizeFitter::ContentSizeFitter() {
    SetReceivesFrameCallbacks(false);
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFitValue : verticalFitValue;
    auto* rect = RectTransform::From(transform());
    if (mode == FitMode::Unconstrained || !rect)
        return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                          : LayoutUtility::GetPreferredSize(*rect, axis);
    auto which = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    float current = axis == 0 ? rect->rect().width : rect->rect().height;
    // An equal size is not set again, so a rect that already fits is left untouched by a repeated
    // layout pass.
    if (current != size)
        rect->SetSizeWithCurrentAnchors(which, size);
}

} // namespace engine
