/*
 * Turns presses, releases and frame time into button events around one pressed flag. Down and Up
 * change the flag and raise their own events, then their callers raise onStateChange. Update
 * advances the hold and repeat timers, but only while pressed.
 */
#include "framework/input/Button.h"

#include "engine/core/Time.h"

namespace UniButton {

bool Button::HoldParameters::Update(float deltaTime) {
    holdDuration += deltaTime;
    // `held` stays set until OnUp, so a press reports its hold once.
    if (held || holdDuration < holdDelay)
        return false;
    held = true;
    return true;
}

bool Button::RepeatParameters::Update(float deltaTime) {
    repeating = false;
    if (!repeatButton)
        return false;
    pressedTimeRemainingBeforeNextRepeat -= deltaTime;
    if (pressedTimeRemainingBeforeNextRepeat > 0.0f)
        return false;
    // Still set when the following Down calls OnDown, which then picks the short period: by
    // default 0.25 s to the first repeat, then 0.05 s.
    repeating = true;
    return true;
}

void Button::Press() {
    if (buttonType == EButtonType::ToggleButton && pressed) {
        ReleaseStep();
        return;
    }
    if (pressed)
        return;
    Down();
    NotifyStateChange(false);
}

void Button::Release() {
    if (buttonType == EButtonType::ClickButton && pressed)
        ReleaseStep();
}

void Button::Cancel() {
    if (!pressed)
        return;
    Up();
    NotifyStateChange(true);
}

void Button::Toggle(bool pressedState) {
    if (!pressedState) {
        ReleaseStep();
        return;
    }
    Down();
    NotifyStateChange(false);
}

void Button::OnEnable() {
    onEnable.Raise();
}

void Button::OnDisable() {
    if (cancel.onDisable)
        Cancel();
}

void Button::Update() {
    if (!pressed)
        return;
    const float deltaTime = engine::Time::deltaTime();
    pressedTime += deltaTime;
    if (hold.Update(deltaTime))
        HoldStep();
    // A hold that has just cancelled the press leaves nothing to repeat.
    if (!pressed)
        return;
    // A repeat is a full release and a new press, so Up also restarts the hold timing.
    if (repeat.Update(deltaTime)) {
        ReleaseStep();
        Down();
        NotifyStateChange(false);
    }
}

void Button::Down() {
    pressed = true;
    pressedTime = 0.0f;
    hold.OnDown();
    repeat.OnDown();
    onDown.Raise();
    NotifyToggle(true);
}

void Button::Up() {
    // Cleared before the events, so a listener that calls back in finds the button up.
    pressed = false;
    hold.OnUp();
    onUp.Raise();
    NotifyToggle(false);
}

void Button::Click() {
    if (buttonType == EButtonType::ClickButton)
        onClick.Raise();
}

void Button::ReleaseStep() {
    // Comes before Up, so onClick listeners still see the button pressed.
    Click();
    Up();
    NotifyStateChange(false);
}

void Button::HoldStep() {
    if (cancel.onHold) {
        Up();
        NotifyStateChange(true);
    }
    onHold.Raise();
}

void Button::NotifyToggle(bool state) {
    if (buttonType == EButtonType::ToggleButton)
        onToggle.Raise(state);
}

} // namespace UniButton
