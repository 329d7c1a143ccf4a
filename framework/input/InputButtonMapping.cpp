/*
 * Counts the repeat delay down while the input is held and sets triggerRepeat for a single update
 * each time it runs out.
 */
#include "framework/input/InputButtonMapping.h"

#include "engine/core/Time.h"

namespace UniButton {

void InputButtonMapping::UpdateRepeat() {
    triggerRepeat = false;
    if (!repeat)
        return;
    if (!GetButton()) {
        repeatRemainingTime = repeatDelay;
        return;
    }
    repeatRemainingTime -= engine::Time::unscaledDeltaTime();
    if (repeatRemainingTime <= 0.0f) {
        triggerRepeat = true;
        // The overshoot is dropped, so an update gives at most one repeat.
        repeatRemainingTime = repeatDelay;
    }
}

} // namespace UniButton
