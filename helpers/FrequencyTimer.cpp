/*
 * Measures a period as the gap between the manager's clock and prevTickCount, refreshing
 * currentTick on each test.
 */
#include "helpers/FrequencyTimer.h"

#include "helpers/SceneTimeManager.h"

namespace helpers {

FrequencyTimer::FrequencyTimer(SceneTimeManager* manager, int timeFrequency)
    : _frequency(timeFrequency), _timeManager(manager) {
    currentTick = TickCount();
    firstTimeCall = currentTick;
}

int FrequencyTimer::TickCount() const {
    // Without a manager the last reading is repeated, so time stands still for this timer.
    return _timeManager ? _timeManager->CurrentTime() : currentTick;
}

bool FrequencyTimer::EnoughTimeLeft() {
    currentTick = TickCount();
    // Strictly more: with a frequency of 1000 and the last period taken at 0, 1000 fails and 1001
    // passes. The new period starts at 1001, so lateness is not carried over.
    if (currentTick - prevTickCount > _frequency) {
        prevTickCount = currentTick;
        return true;
    }
    return false;
}

bool FrequencyTimer::CheckEnoughTimeLeft() {
    currentTick = TickCount();
    return currentTick - prevTickCount > _frequency;
}

float FrequencyTimer::GetFrequencyProgress() {
    currentTick = TickCount();
    return static_cast<float>(currentTick - prevTickCount) * 100.0f / static_cast<float>(_frequency);
}

void FrequencyTimer::Restart() {
    currentTick = TickCount();
    firstTimeCall = prevTickCount = currentTick;
}

} // namespace helpers
