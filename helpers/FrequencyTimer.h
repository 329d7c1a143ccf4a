#pragma once
// A repeating period on a SceneTimeManager's millisecond clock. The first
// period counts from clock 0, so a new timer usually passes at once.
#include "engine/core/Ref.h"

namespace helpers {

class SceneTimeManager;

class FrequencyTimer {
public:
    FrequencyTimer(SceneTimeManager* manager, int timeFrequency);

    // True, taking the period, when more than one period has passed since the last one taken.
    bool EnoughTimeLeft();
    // The same test without taking the period.
    bool CheckEnoughTimeLeft();
    // Percent of the period passed since the last one taken, not clamped.
    float GetFrequencyProgress();
    // The last reading minus the last period taken.
    int GetFrequencyOffset() const { return currentTick - prevTickCount; }
    void Restart();
    // Lets the next test pass as soon as the clock moves past the last period taken.
    void ForceTime() { prevTickCount -= _frequency; }
    int TickCount() const;

private:
    int firstTimeCall = 0;
    int prevTickCount = 0;
    int currentTick = 0;
    int _frequency = 0;
    engine::Ref<SceneTimeManager> _timeManager;
};

} // namespace helpers
