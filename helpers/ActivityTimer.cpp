/*
 * Keeps a start tick and a length and compares them with the manager's clock on demand, so it
 * needs no update of its own. Expiry is not a flag: the start tick is moved back by one length.
 */
#include "helpers/ActivityTimer.h"

#include "helpers/SceneTimeManager.h"

namespace helpers {

ActivityTimer::ActivityTimer(SceneTimeManager* manager, int timeOfActivity, bool startActive)
    : _timeOfActivity(timeOfActivity), _timeManager(manager) {
    _currentTick = TickCount();
    // With the clock at 5000 and a length of 2000, a timer not started active gets a start of
    // 3000; 5000 - 3000 is not below 2000, so it is expired.
    _firstTimeCall = _currentTick;
    if (!startActive)
        _firstTimeCall -= _timeOfActivity;
}

int ActivityTimer::TickCount() const {
    // Once the manager is gone, time stands still at the last tick stored in _currentTick.
    return _timeManager ? _timeManager->CurrentTime() : _currentTick;
}

bool ActivityTimer::IsActive() {
    if (_timeOfActivity < 0)
        return true;
    _currentTick = TickCount();
    return _currentTick - _firstTimeCall < _timeOfActivity;
}

float ActivityTimer::GetProgressPercent() {
    if (!IsActive())
        return 0.0f;
    // Integer division drops the fraction: 999 of 2000 ms gives 49.
    return static_cast<float>((TickCount() - _firstTimeCall) * 100 / _timeOfActivity);
}

int ActivityTimer::MiliSecondsOfLife() {
    _currentTick = TickCount();
    return _firstTimeCall + _timeOfActivity - _currentTick;
}

void ActivityTimer::Restart() {
    _firstTimeCall = TickCount();
}

void ActivityTimer::SetNewLifePeriod(int lifePeriod) {
    _timeOfActivity = lifePeriod;
    _firstTimeCall = TickCount();
}

void ActivityTimer::Deactivate() {
    _firstTimeCall -= _timeOfActivity;
}

} // namespace helpers
