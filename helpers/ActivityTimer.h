#pragma once
// A window of activity on a SceneTimeManager's millisecond clock. A negative
// length is active for ever.
#include "engine/core/Ref.h"

namespace helpers {

class SceneTimeManager;

class ActivityTimer {
public:
    // Starts expired when startActive is false.
    ActivityTimer(SceneTimeManager* manager, int timeOfActivity, bool startActive);

    bool IsActive();
    // Whole percent of the window passed; 0 when not active.
    float GetProgressPercent();
    // Start + length - clock (negative once expired).
    int MiliSecondsOfLife();
    void Restart();
    void SetNewLifePeriod(int lifePeriod);
    void Deactivate();
    int TimeOfActivity() const { return _timeOfActivity; }
    // The manager's clock (the last reading when the manager is gone).
    int TickCount() const;

private:
    int _firstTimeCall = 0;
    int _currentTick = 0;
    int _timeOfActivity = 0;
    engine::Ref<SceneTimeManager> _timeManager;
};

} // namespace helpers
