/*
 * Measures spans on the real-time clock, which does not depend on frames or time scale. recordTime
 * sets a mark, IncreaseTime adds the span since that mark to AdTimer, and the focus callback times
 * each absence.
 */
#include "games/taxi/shell/TimerManager.h"

#include "engine/core/StaticInstance.h"
#include "engine/core/Time.h"

namespace taxi {

engine::Ref<TimerManager> TimerManager::Instance;

void TimerManager::Awake() {
    engine::ClaimInstance(Instance, this, engine::InstancePolicy::FirstStays);
}

void TimerManager::OnApplicationFocus(bool focused) {
    const float now = engine::Time::realtimeSinceStartup();
    if (!focused) {
        TimeAtPause = now;
        return;
    }
    TimeAtFocus = now;
    PauseTimer = TimeAtFocus - TimeAtPause;
}

void TimerManager::recordTime() {
    recordedTime = engine::Time::realtimeSinceStartup();
}

void TimerManager::IncreaseTime() {
    currentTime = engine::Time::realtimeSinceStartup();
    // The mark stays where it is, so every span needs its own recordTime first: with a mark at 10,
    // calls at 15 and 20 add 5 and then 10.
    AdTimer += currentTime - recordedTime;
}

} // namespace taxi
