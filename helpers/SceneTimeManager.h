#pragma once
// A per-scene clock in whole milliseconds (from 10) and seconds, a pause that
// sets the engine's time scale to 0, and a time brake: slow motion that eases
// back to normal speed over real time. Restores the engine's time scale and
// fixed step when it is destroyed.
#include "helpers/ActivityTimer.h"
#include "helpers/FrequencyTimer.h"
#include "helpers/SceneSingleton.h"

namespace helpers {

class SceneTimeManager : public SceneSingleton<SceneTimeManager> {
public:
    static constexpr const char* CLASS_NAME = "SceneTimeManager";

    // An eased time scale.
    class TimeScaleValue {
    public:
        // From startPower to normalPower over `period` seconds of real time.
        void OrderTimeScale(float startPower, float normalPower, float period);
        // At once, no easing.
        void OrderTimeScale(float desiredPower);
        // Advances by the frame's real time; true while easing, and in the frame it ends.
        bool OnUpdate();
        float Power() const { return _curPower; }

    private:
        float _curPower = 1.0f;
        float _desPower = 1.0f;
        float _startPower = 1.0f;
        float _period = -1.0f;
        float _curTime = 0.0f;
        bool _lerpingTimeScale = false;
    };

    int CurrentTime() const { return _time; }
    float GameTime() const { return gameTime; }
    void SetGameTime(float value) { gameTime = value; }
    bool IsPause() const { return _pause; }

    void SetPause(bool pause);
    void OrderTimeBrake(float timeScaleSpeedBrakePower, float timeScaleSpeedBrakePowerPeriod);
    void UpdateTimeScale();

    ActivityTimer CreateActivityTimer(float timeOfActivitySeconds, bool startActive);
    FrequencyTimer CreateFrequencyTimer(float frequencySeconds);

    void Update() override;
    void OnDestroy() override;

protected:
    void OnCreated() override;

private:
    int _time = 10;
    float gameTime = 0.0f;
    bool _pause = false;
    float _baseFixedDeltaTime = 0.02f;
    float _baseTimeScale = 1.0f;
    TimeScaleValue _brakerTimeScale;
};

} // namespace helpers
