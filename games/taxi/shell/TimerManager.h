#pragma once
// Accumulates the real time of runs (from the run start to its end) and
// measures the last time out of focus. The first instance stays.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace taxi {

class TimerManager : public engine::Behaviour {
public:
    static engine::Ref<TimerManager> Instance;

    float AdTimer = 0.0f;
    float PauseTimer = 0.0f;
    float recordedTime = 0.0f;
    float currentTime = 0.0f;
    float TimeAtPause = 0.0f;
    float TimeAtFocus = 0.0f;

    void Awake() override;
    void OnApplicationFocus(bool focused) override;

    void recordTime();
    void IncreaseTime();
};

} // namespace taxi
