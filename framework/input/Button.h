#pragma once
// The logical button: a pressed state with hold and auto-repeat timing, click
// and toggle behaviour and its events. Drivers (touch and key controllers,
// the button hub) press, release and cancel it; it knows nothing of input.
// Events are raised synchronously, so a listener may re-enter the button.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace UniButton {

class Button : public engine::Behaviour {
public:
    enum class EButtonType { ClickButton = 0, ToggleButton = 1 };

    struct HoldParameters {
        float holdDelay = 0.5f;
        float holdDuration = 0.0f;
        bool held = false;
        bool IsHeld() const { return held; }
        void OnDown() { holdDuration = 0.0f; }
        void OnUp() {
            holdDuration = 0.0f;
            held = false;
        }
        // True the first time the duration reaches the delay.
        bool Update(float deltaTime);
    };
    struct RepeatParameters {
        bool repeatButton = false;
        float firstRepeatButtonDelay = 0.25f;
        float repeatButtonPeriod = 0.05f;
        float pressedTimeRemainingBeforeNextRepeat = 0.0f;
        bool repeating = false;
        void OnDown() {
            pressedTimeRemainingBeforeNextRepeat = repeating ? repeatButtonPeriod : firstRepeatButtonDelay;
        }
        // True when a repeat is due.
        bool Update(float deltaTime);
    };
    struct CancelParameters {
        bool onHold = false;
        bool onDisable = false;
    };

    // After every press, release and cancel: (sender, canceled).
    engine::Event<Button*, bool> onStateChange;
    engine::Event<> onEnable;
    // Every down and up of a toggle button: (pressed).
    engine::Event<bool> onToggle;
    engine::Event<> onDown;
    engine::Event<> onUp;
    engine::Event<> onClick;
    engine::Event<> onHold;

    EButtonType buttonType = EButtonType::ClickButton;
    HoldParameters hold;
    RepeatParameters repeat;
    CancelParameters cancel;

    bool Pressed() const { return pressed; }
    float PressedTime() const { return pressedTime; }

    // Click: down when up. Toggle: the release step when pressed, else down.
    void Press();
    // Click buttons only, when pressed: click, up.
    void Release();
    // When pressed: up without a click.
    void Cancel();
    void Toggle() { Toggle(!pressed); }
    // true: down whatever the state; false: the release step.
    void Toggle(bool pressedState);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Down();
    void Up();
    void Click();
    void ReleaseStep();
    void HoldStep();
    void NotifyToggle(bool state);
    void NotifyStateChange(bool canceled) { onStateChange.Raise(this, canceled); }

    bool pressed = false;
    float pressedTime = 0.0f;
};

} // namespace UniButton
