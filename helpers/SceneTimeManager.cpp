/*
 * Runs the scene's clock and owns the engine's time scale while it lives. OnCreated saves the
 * engine's values, Update advances the clock and the brake, and OnDestroy puts the saved values
 * back. Pause and brake both write the time scale: a pause writes 0 directly, everything else goes
 * through UpdateTimeScale.
 */
#include "helpers/SceneTimeManager.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace helpers {

using engine::Time;

void SceneTimeManager::TimeScaleValue::OrderTimeScale(float startPower, float normalPower, float period) {
    _curPower = _startPower = startPower;
    _desPower = normalPower;
    _curTime = 0.0f;
    _period = period;
    _lerpingTimeScale = true;
}

void SceneTimeManager::TimeScaleValue::OrderTimeScale(float desiredPower) {
    _curPower = _startPower = _desPower = desiredPower;
    _lerpingTimeScale = false;
    _period = -1.0f;
    _curTime = 0.0f;
}

bool SceneTimeManager::TimeScaleValue::OnUpdate() {
    if (!_lerpingTimeScale)
        return false;
    // Real time, so another component's time scale of 0 cannot stall it.
    _curTime += Time::unscaledDeltaTime();
    // A period of zero or less ends the ease in its first update. From 0.2 to 1 over 2 seconds,
    // 0.5 seconds in gives fraction 0.25 and power 0.4.
    const float fraction = _period > 0.0f ? _curTime / _period : 1.0f;
    if (fraction < 1.0f) {
        _curPower = engine::Mathf::Lerp(_startPower, _desPower, fraction);
    } else {
        _curPower = _startPower = _desPower;
        _lerpingTimeScale = false;
        _period = -1.0f;
        _curTime = 0.0f;
    }
    // Also true in the last frame, so the caller still applies the final power.
    return true;
}

void SceneTimeManager::OnCreated() {
    _baseFixedDeltaTime = Time::fixedDeltaTime();
    _baseTimeScale = Time::timeScale();
}

// Resuming applies the brake's current power, not 1: a pause taken at 0.4 resumes at 0.4.
void SceneTimeManager::SetPause(bool pause) {
    _pause = pause;
    if (pause)
        Time::SetTimeScale(0.0f);
    else
        UpdateTimeScale();
}

void SceneTimeManager::OrderTimeBrake(float power, float period) {
    _brakerTimeScale.OrderTimeScale(power, 1.0f, period);
    UpdateTimeScale();
}

// The fixed step shrinks with the scale, so the number of fixed steps per real second stays the
// same: 0.02 at scale 0.5 becomes 0.01.
void SceneTimeManager::UpdateTimeScale() {
    const float scale = _brakerTimeScale.Power();
    Time::SetTimeScale(scale);
    // The engine refuses a fixed step of 0; the last one stays until the brake eases off.
    if (_baseFixedDeltaTime * scale > 0.0f)
        Time::SetFixedDeltaTime(_baseFixedDeltaTime * scale);
}

ActivityTimer SceneTimeManager::CreateActivityTimer(float timeOfActivitySeconds, bool startActive) {
    return ActivityTimer(this, static_cast<int>(timeOfActivitySeconds * 1000.0f), startActive);
}

FrequencyTimer SceneTimeManager::CreateFrequencyTimer(float frequencySeconds) {
    return FrequencyTimer(this, static_cast<int>(frequencySeconds * 1000.0f));
}

void SceneTimeManager::Update() {
    // A pause freezes both clocks and the brake, which would otherwise run on in real time.
    if (_pause)
        return;
    const float delta = Time::deltaTime();
    gameTime += delta;
    _time += static_cast<int>(delta * 1000.0f);
    if (_brakerTimeScale.OnUpdate())
        UpdateTimeScale();
}

void SceneTimeManager::OnDestroy() {
    Time::SetFixedDeltaTime(_baseFixedDeltaTime);
    Time::SetTimeScale(_baseTimeScale);
    SceneSingleton<SceneTimeManager>::OnDestroy();
}

} // namespace helpers
