/*
 * Drives one animation in both directions through a signed speed parameter. OnActiveChange starts
 * the play, and LateUpdate compares the effective time with 0 and 1 to report the ends.
 */
#include "framework/support/activation/ActivationController_Animator_PlayAndReverse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace UniActivation {

float ActivationController_Animator_PlayAndReverse::RawTime() const {
    engine::Animator* a = animator.get();
    if (!a || !a->isInitialized())
        return 0.0f;
    // Time can run past either end of the state: 1.3 reads as 1 and -0.2 as 0.
    return engine::Mathf::Clamp01(a->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

void ActivationController_Animator_PlayAndReverse::Play(bool forward) {
    engine::Animator* a = animator.get();
    if (!a || !a->isInitialized())
        return;
    float direction = forward ? 1.0f : -1.0f;
    if (reverse)
        direction = -direction;
    float start = RawTime();
    // The first play after an enable starts at the end it runs away from. Activating with reverse
    // set gives direction -1 and start 1, where the effective time is 0.
    if (firstPlay) {
        start = direction < 0.0f ? 1.0f : 0.0f;
        firstPlay = false;
    }
    a->Play(stateName.empty() ? 0 : engine::Animator::StringToHash(stateName), 0, start);
    a->SetFloat(speedParameterName, direction * speed);
}

void ActivationController_Animator_PlayAndReverse::ApplyStateToAnimatorAndObject() {
    if (animator)
        animator->SetEnabled(active);
    if (controlObjectActivation)
        gameObject()->SetActive(active);
}

void ActivationController_Animator_PlayAndReverse::OnActiveChange() {
    if (active) {
        // Must come before Play: enabling can run OnEnable, which sets the speed parameter to 0.
        ApplyStateToAnimatorAndObject();
        Play(true);
    } else {
        deactivationEndReported = false;
        Play(false);
    }
}

void ActivationController_Animator_PlayAndReverse::OnDeactivationEnd() {
    ApplyStateToAnimatorAndObject();
}

void ActivationController_Animator_PlayAndReverse::OnEnable() {
    if (engine::Animator* a = animator.get(); a && a->isInitialized()) {
        a->Play(0, 0, enableTime);
        a->SetFloat(speedParameterName, 0.0f);
        // A zero-time update applies the enableTime pose now, before the animator may be switched
        // off below.
        a->Update(0.0f);
    }
    firstPlay = true;
    ApplyStateToAnimatorAndObject();
}

void ActivationController_Animator_PlayAndReverse::LateUpdate() {
    const float t = EffectiveTime();
    // Reported once per deactivation: a hub counts each report.
    if (!active && t <= 0.0f && !deactivationEndReported) {
        deactivationEndReported = true;
        NotifyRuntimeDeactivationEnd();
    }
    // The notification clears the in-progress flag, so this fires once per activation.
    if (ActivationInProgress() && t >= 1.0f)
        NotifyRuntimeActivationEnd();
}

} // namespace UniActivation
