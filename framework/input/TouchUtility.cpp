/*
 * Combines the platform's multi-touch switch with a local one and finds a touch by a linear search
 * over the current touches.
 */
#include "framework/input/TouchUtility.h"

#include "engine/input/Input.h"

namespace UniButton {

bool TouchUtility::MultiTouchEnabled() {
    return engine::Input::multiTouchEnabled() && !deactivateMultiTouch;
}

bool TouchUtility::TryGetTouchByFingerId(int fingerId, engine::Touch& touch) {
    // Cleared first so that a failed search leaves no old data behind.
    touch = engine::Touch{};
    for (const engine::Touch& candidate : engine::Input::touches())
        if (candidate.fingerId == fingerId) {
            touch = candidate;
            return true;
        }
    return false;
}

} // namespace UniButton
