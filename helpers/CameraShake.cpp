/*
 * Each update eases the camera toward its resting place plus a random offset that fades as
 * shakeTime runs down, and back to rest once it is spent. The presets only set power, time and the
 * big flag; an accepted request replaces the running shake instead of adding to it.
 */
#include "helpers/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace helpers {

using engine::Time;
using engine::Vector3;

void CameraShake::Start() {
    if (!camTransform)
        camTransform = transform();
    // The resting place is read once. Local moves made by other code later are pulled back to it.
    originalPos = camTransform->localPosition();
}

void CameraShake::Update() {
    if (!camTransform)
        return;
    const float follow = Time::deltaTime() * 20.0f;
    // _targetTime is 0 until the first shake request, so this guards the division; a shakeTime set
    // directly before then is reset to 0.
    if (shakeTime > 0.0f && _targetTime > 0.0f) {
        // The strength falls faster than the time. With power 1 and 2 s, the offset reaches up to
        // 1.41 at the start and 0.18 with 0.5 s left.
        const Vector3 offset =
            engine::Random::insideUnitSphere() * shakePower * std::sqrt(shakeTime) * shakeTime / _targetTime;
        camTransform->SetLocalPosition(Vector3::Lerp(camTransform->localPosition(), originalPos + offset, follow));
        shakeTime -= Time::deltaTime() * decreaseFactor;
    } else {
        shakeTime = 0.0f;
        camTransform->SetLocalPosition(Vector3::Lerp(camTransform->localPosition(), originalPos, follow));
        isDoingBigShake = false;
    }
}

void CameraShake::FixedUpdate() {
    _instance = this;
}

void CameraShake::Shake(float power, float time, bool big) {
    shakePower = power;
    shakeTime = _targetTime = time;
    // A plain shake does not clear the flag: an OrderShake during a big shake replaces it, yet the
    // gated presets stay blocked until the new time has run out.
    if (big)
        isDoingBigShake = true;
}

void CameraShake::OrderShake(float newShakePower, float newShakeTime) {
    Shake(newShakePower, newShakeTime, false);
}

// The big shake replaces the medium one after 0.8 s, so with a decreaseFactor of 1 the whole
// effect lasts 2.8 s, not 4.
void CameraShake::PlayDragonShake() {
    PlayDragonShakeMedium();
    Invoke("PlayDragonShakeBig", 0.8f, [this] { PlayDragonShakeBig(); });
}

void CameraShake::PlayDragonShakeBig() {
    Shake(1.0f, 2.0f, true);
}

void CameraShake::PlayDragonShakeMedium() {
    Shake(0.7f, 4.0f, true);
}

void CameraShake::PlayDragonShakeSmall() {
    Shake(0.2f, 4.0f, true);
}

void CameraShake::PlaySmallShake() {
    // A blocked request is dropped, not kept for later.
    if (!isDoingBigShake)
        Shake(smallShakePower, smallShakeDuration, false);
}

void CameraShake::PlayFeverShake() {
    if (!isDoingBigShake)
        Shake(feverShakePower, feverShakeDuration, false);
}

void CameraShake::PlayPerfectShake() {
    if (!isDoingBigShake)
        Shake(2.0f, 0.73f, false);
}

void CameraShake::PlayFailShake() {
    // Not gated, so a failure cuts into a big shake that is still running.
    Shake(failShakePower, failShakeDuration, true);
}

} // namespace helpers
