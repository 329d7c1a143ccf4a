/*
 * Start applies the chosen resolution once; without a scaler it does nothing.
 */
#include "helpers/UiScalerByDevice.h"

#include "helpers/DeviceHelper.h"

#include "engine/ui/CanvasScaler.h"

namespace helpers {

void UiScalerByDevice::Start() {
    if (scaler)
        scaler->SetReferenceResolution(DeviceHelper::IsIPhoneX() ? iphoneXRes : normalRes);
}

} // namespace helpers
