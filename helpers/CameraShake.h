#pragma once
// A decaying random shake of a camera's local position, with named presets.
// A big shake (the dragon and fail presets) blocks the small, fever and
// perfect presets until it has run out. GetInstance is the shake component
// that ran the last physics step (null before the first one).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace helpers {

class CameraShake : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> camTransform; // own transform when not set
    float shakeTime = 0.0f;
    float shakePower = 0.7f;
    float decreaseFactor = 1.0f;
    float smallShakePower = 0.2f;
    float smallShakeDuration = 0.1f;
    float feverShakePower = 0.4f;
    float feverShakeDuration = 0.4f;
    float failShakePower = 0.5f;
    float failShakeDuration = 0.5f;
    bool isDoingBigShake = false;

    static CameraShake* GetInstance() { return _instance.get(); }

    void OrderShake(float newShakePower, float newShakeTime);
    // Medium at once, big 0.8 s later (a delayed call by name, cancellable).
    void PlayDragonShake();
    void PlayDragonShakeBig();
    void PlayDragonShakeMedium();
    void PlayDragonShakeSmall();
    void PlaySmallShake();
    void PlayFeverShake();
    void PlayPerfectShake();
    void PlayFailShake();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Shake(float power, float time, bool big);

    inline static engine::Ref<CameraShake> _instance;
    engine::Vector3 originalPos;
    float _targetTime = 0.0f;
};

} // namespace helpers
