/*
 * Removes expired debug lines as a frame begins; one expiring exactly now goes too.
 */
#include "engine/core/DebugLines.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

void DebugLines::BeginFrame() {
    const double now = Engine::Current().TimeData().time;
    std::erase_if(lines, [now](const DebugLine& line) { return now >= line.expiresAt; });
}

} // namespace engine
