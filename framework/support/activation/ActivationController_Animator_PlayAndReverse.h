#pragma once
// One animator state played forward to activate and backward to deactivate
// (the other way round with `reverse`); a reversal continues from where the
// animation stands. The ends are read after each frame's updates.
#include "framework/support/activation/ActivationControllerBase.h"

#include "engine/animation/Animator.h"

#include <string>

namespace UniActivation {

class ActivationController_Animator_PlayAndReverse : public ActivationControllerBase {
public:
    bool controlObjectActivation = true;
    engine::Ref<engine::Animator> animator;
    bool reverse = false;
    float speed = 1.0f;
    std::string speedParameterName = "speed";
    std::string stateName;
    float enableTime = 0.0f;

    void OnEnable() override;
    void LateUpdate() override;

protected:
    void OnActiveChange() override;
    void OnDeactivationEnd() override;

private:
    float RawTime() const;
    float EffectiveTime() const { return reverse ? 1.0f - RawTime() : RawTime(); }
    void Play(bool forward);
    void ApplyStateToAnimatorAndObject();

    bool firstPlay = true;
    bool deactivationEndReported = false;
};

} // namespace UniActivation
