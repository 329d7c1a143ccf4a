#pragma once
// Reads the platform's touches for the touch controllers.
#include "engine/input/Touch.h"

namespace UniButton {

class TouchUtility {
public:
    static inline bool deactivateMultiTouch = false;

    // The platform's multi-touch switch is on and not deactivated here.
    static bool MultiTouchEnabled();
    // The first current touch with that finger id; false and a cleared
    // touch when none.
    static bool TryGetTouchByFingerId(int fingerId, engine::Touch& touch);
};

} // namespace UniButton
