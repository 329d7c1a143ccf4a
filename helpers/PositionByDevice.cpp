/*
 * Chooses between the two configured positions once, in Start; a later change of screen shape does
 * not move the object.
 */
#include "helpers/PositionByDevice.h"

#include "helpers/DeviceHelper.h"

#include "engine/core/Transform.h"

namespace helpers {

void PositionByDevice::Start() {
    const engine::Vector3 position = DeviceHelper::IsIPhoneX() ? iphoneXPosition : normalPosition;
    if (isLocal)
        transform()->SetLocalPosition(position);
    else
        transform()->SetPosition(position);
}

} // namespace helpers
