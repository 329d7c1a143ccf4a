/*
 * Asks once, at start, whether the screen is tall and sets the two lists to opposite states,
 * skipping empty references.
 */
#include "helpers/ActivateByDevice.h"

#include "helpers/DeviceHelper.h"

namespace helpers {

void ActivateByDevice::Start() {
    const bool tall = DeviceHelper::IsIPhoneX();
    for (auto& object : normal)
        if (object)
            object->SetActive(!tall);
    for (auto& object : iphoneXGO)
        if (object)
            object->SetActive(tall);
}

} // namespace helpers
