/*
 * Each CheckIphoneX call adds the offset to the current position, so a second call would shift the
 * rect twice.
 */
#include "helpers/TranslateByDevice.h"

#include "helpers/DeviceHelper.h"

#include "engine/ui/RectTransform.h"

namespace helpers {

void TranslateByDevice::Start() {
    CheckIphoneX();
}

void TranslateByDevice::CheckIphoneX() {
    if (!DeviceHelper::IsIPhoneX())
        return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        rect->SetAnchoredPosition(rect->anchoredPosition() + iphoneXTranslate);
}

} // namespace helpers
