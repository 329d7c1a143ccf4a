/*
 * Measures how far the frame lies past the last fixed step, and how deep a transform sits in its
 * hierarchy.
 */
#include "engine/physics/BodyInterpolation.h"

#include "engine/core/Engine.h"
#include "engine/core/Mathf.h"

namespace engine {

BodyInterpolation::Frame BodyInterpolation::Now() {
    Frame frame;
    if (!Engine::Exists())
        return frame;
    const TimeState& time = Engine::Current().TimeData();
    frame.ahead = static_cast<float>(time.fixedAccumulator);
    // 0.005 s into a 0.02 s step gives 0.25; without a positive step length, alpha is 1.
    frame.alpha = time.fixedDeltaTime > 0.0f ? Mathf::Clamp01(frame.ahead / time.fixedDeltaTime) : 1.0f;
    return frame;
}

int BodyInterpolation::Depth(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p; p = p->parent())
        ++depth;
    return depth;
}

} // namespace engine
