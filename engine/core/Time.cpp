/*
 * Gives game code access to the current engine's clock values and stores nothing itself. During a
 * fixed step deltaTime, unscaledDeltaTime and time answer from the fixed clock, so the same code
 * can run in either kind of update.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Looked up on every call instead of cached, so the values belong to whichever Engine is current.
TimeState& T() {
    return Engine::Current().TimeData();
}
} // namespace

float Time::deltaTime() {
    return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().inFixedStep ? T().fixedDeltaTime : T().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // Zero and negative steps are refused and the previous step stays in force.
    if (seconds <= 0.0f) {
        LogError("Time.fixedDeltaTime must be positive");
        return;
    }
    T().fixedDeltaTime = seconds;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, which is itself accepted.
    T().timeScale = scale < 0.0f ? 0.0f : scale;
}
float Time::time() {
    return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time);
}
double Time::timeAsDouble() {
    return T().time;
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(T().fixedTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtimeSinceStartup);
}
std::int64_t Time::frameCount() {
    return T().frameCount;
}
float Time::maximumDeltaTime() {
    return T().maximumDeltaTime;
}
double Time::WallClock() {
    return Engine::Current().WallClock();
}

} // namespace engine
