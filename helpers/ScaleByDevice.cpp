/*
 * Start reads the two scale fields once, so changing them later has no effect.
 */
#include "helpers/ScaleByDevice.h"

#include "helpers/DeviceHelper.h"

#include "engine/core/Transform.h"

namespace helpers {

void ScaleByDevice::Start() {
    transform()->SetLocalScale(DeviceHelper::IsIPhoneX() ? iphoneXScale : normalScale);
}

} // namespace helpers
