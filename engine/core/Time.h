#pragma once
// Frame time as the game code reads it. `deltaTime` is the unscaled frame
// time clamped to `maximumDeltaTime`, times `timeScale`; inside FixedUpdate it
// answers the fixed step. The wall clock (UTC seconds) is injectable.
#include <cstdint>
#include <functional>

namespace engine {

struct TimeState {
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtimeSinceStartup = 0.0;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0.0;
    int targetFrameRate = -1;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static std::int64_t frameCount();
    static float maximumDeltaTime();
    // UTC seconds since the epoch, with sub-second resolution.
    static double WallClock();
};

} // namespace engine
