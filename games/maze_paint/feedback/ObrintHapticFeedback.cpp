/*
 * Logs one fixed message, the shared end point of the haptic calls.
 */
#include "games/maze_paint/feedback/ObrintHapticFeedback.h"

#include "engine/core/Log.h"

namespace maze_paint {

void ObrintHapticFeedback::DoFallbackHapticNope() {
    engine::Log("HapticFeedback is not support on this platform");
}

} // namespace maze_paint
