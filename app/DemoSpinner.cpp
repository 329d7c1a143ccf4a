/*
 * Turns its object by a frame-time-scaled angle on each update.
 */
#include "app/DemoSpinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace app {

void DemoSpinner::Update() {
    // At 40 degrees per second, a 1/60 second frame turns it about 0.67 degrees. World space keeps
    // the axis upright on a tilted object.
    transform()->Rotate(degreesPerSecond * engine::Time::deltaTime(), engine::Space::World);
}

} // namespace app
