/*
 * Animates the two garage buttons and decides when they pulse, dim or react to a press. The base
 * class handles appearing, shrinking away and the endless pulse, which it finds again by its tween
 * id. Each subclass works out its state every frame from the stored cash and from
 * stopClickActivity, which GarageControl sets during a random unlock.
 */
#include "games/taxi/shell/GarageButtons.h"

#include "games/taxi/shell/AudioManager.h"
#include "games/taxi/shell/GarageControl.h"
#include "games/taxi/shell/SubGarageControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/lib/Easing.h"
#include "engine/lib/Tween.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace taxi {

namespace {
bool CanPay() {
    // Reads the stored balance afresh; a balance equal to the price is enough.
    return engine::PlayerPrefs::GetInt("Cash") >= SubGarageControl::RANDOM_UNLOCK_PRICE;
}
} // namespace

void GarageControlButton::OnEnable() {
    // Grows from the zero scale that OnDisable leaves, so the button pops in each time it is
    // activated.
    engine::Tween::Scale(transform(), InitialScale, 0.5f).SetEase(engine::Ease::OutBack);
    disabling = false;
}

void GarageControlButton::OnDisable() {
    // The pulse loops without end, so it must be killed here. Clearing animationSet lets Update
    // start a new one later.
    engine::Tween::Kill(pulse);
    animationSet = false;
    transform()->SetLocalScale(engine::Vector3::zero());
}

void GarageControlButton::OnPointerDown(engine::PointerEventData&) {
    if (!AcceptsPointer())
        return;
    engine::Tween::Pause(pulse);
    const float s = InitialScale * 0.95f;
    transform()->SetLocalScale({s, s, s});
}

void GarageControlButton::OnPointerUp(engine::PointerEventData&) {
    if (!AcceptsPointer())
        return;
    engine::Tween::Play(pulse);
    transform()->SetLocalScale({InitialScale, InitialScale, InitialScale});
}

void GarageControlButton::DisableTheButton() {
    // GarageControl may call this every frame; the guard keeps the shrink from restarting each
    // time.
    if (disabling || !gameObject()->activeSelf())
        return;
    disabling = true;
    engine::Tween::Kill(pulse);
    engine::Ref<engine::GameObject> object = gameObject();
    engine::Tween::Scale(transform(), 0.0f, 0.25f).SetEase(engine::Ease::InBack).OnComplete([object] {
        // Deactivation waits for the shrink to end and in turn runs OnDisable.
        if (object)
            object->SetActive(false);
    });
}

void GarageControlButton::Dim(float alpha) {
    if (engine::Image* overlay = OverlayImage.get()) {
        engine::Color color = overlay->color();
        color.a = alpha;
        overlay->SetColor(color);
    }
}

void GarageControlButton::StartPulse() {
    animationSet = true;
    // An InitialScale of 0.75 pulses up to 0.7875 and back, after a rest of 1.5 seconds.
    const float up = InitialScale * 1.05f;
    engine::Tween::Sequence()
        .AppendInterval(1.5f)
        .Append(engine::Tween::Scale(transform(), up, 0.25f).SetEase(engine::Ease::OutBack))
        .Append(engine::Tween::Scale(transform(), InitialScale, 0.25f))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(pulse);
}

void GarageControlButton::StopPulse() {
    engine::Tween::Kill(pulse);
    animationSet = false;
    transform()->SetLocalScale({InitialScale, InitialScale, InitialScale});
}

void RandomUnlockButtonControl::Update() {
    hasCash = CanPay();
    if (stopClickActivity) {
        Dim(0.5f);
        engine::Tween::Pause(pulse);
    } else if (hasCash) {
        engine::Tween::Play(pulse);
        Dim(0.0f);
    }
    if (!hasCash) {
        if (animationSet)
            StopPulse();
        // A button that can't be paid for stays dim, whatever the branch above has set.
        Dim(0.5f);
    } else if (!animationSet && !disabling) {
        Dim(stopClickActivity ? 0.5f : 0.0f);
        StartPulse();
    }
}

void RandomUnlockButtonControl::OnButtonPressed() {
    // Checks the balance again, because hasCash dates from the last Update.
    if (!CanPay() || stopClickActivity)
        return;
    if (AudioManager::Instance)
        AudioManager::Instance->playSFX("Button", 0.5f);
    if (Garage)
        Garage->unlockRandomColor();
}

void RewardedVideoButtonControl::OnEnable() {
    hasRewardedVideo = true;
    GarageControlButton::OnEnable();
}

void RewardedVideoButtonControl::Update() {
    hasRewardedVideo = true;
    hasCash = CanPay();
    if (stopClickActivity) {
        Dim(0.5f);
        return;
    }
    Dim(0.0f);
    // Here the pulse starts when cash is short of the unlock price, the opposite of the random
    // unlock.
    if (!hasCash && !animationSet && !disabling)
        StartPulse();
}

} // namespace taxi
