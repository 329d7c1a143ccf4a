/*
 * The rect's width is the only store of the amount: 0.5 of 500 is written as 250 and read back as
 * 0.5. Without a rect, reads give 0.
 */
#include "helpers/USlicedImageProgress.h"

#include "engine/ui/RectTransform.h"

namespace helpers {

float USlicedImageProgress::FillAmount() const {
    return progressTransform ? progressTransform->sizeDelta().x / fullWidth : 0.0f;
}

void USlicedImageProgress::SetFillAmount(float value) {
    if (progressTransform)
        progressTransform->SetSizeDelta({fullWidth * value, progressTransform->sizeDelta().y});
}

} // namespace helpers
