#include "engine/core/Debug.h"

#include "engine/core/DebugLines.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

void Debug::DrawLine(const Vector3& from, const Vector3& to, const Color& colour, float seconds) {
    if (!Engine::Exists())
        return;
    Engine& engine = Engine::Current();
    // A line of no duration is shown in this frame only: it goes at the next.
    const double now = engine.TimeData().time;
    engine.System<DebugLines>().Add({from, to, colour, now + std::max(0.0f, seconds) + 1e-9});
}

void Debug::DrawRay(const Vector3& start, const Vector3& direction, const Color& colour, float seconds) {
    DrawLine(start, start + direction, colour, seconds);
}

const std::vector<DebugLine>& Debug::Lines() {
    static const std::vector<DebugLine> none;
    if (!Engine::Exists())
        return none;
    const DebugLines* kept = Engine::Current().FindSystem<DebugLines>();
    return kept ? kept->Lines() : none;
}

} // namespace engine
