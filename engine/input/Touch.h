#pragma once
// One finger on the screen as seen in this frame's input snapshot.
#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // Small and reused: the lowest id free when the finger went down (0 first).
    int fingerId = 0;
    // Pixels, origin at the bottom left of the screen, y up.
    Vector2 position;
    // Position at the moment the finger went down.
    Vector2 rawPosition;
    // Movement since the previous frame's snapshot.
    Vector2 deltaPosition;
    // Unscaled seconds since the previous frame's snapshot.
    float deltaTime = 0.0f;
    // 1 for a single tap, 2 for a quick second tap near the first, and so on.
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
