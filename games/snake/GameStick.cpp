/*
 * Turns the touch controller's start and current positions into a signed distance, and passes the
 * button's press on as a static event. The instance that wins the claim in Awake is the one that
 * subscribes.
 */
#include "games/snake/GameStick.h"

#include "framework/input/Button.h"
#include "framework/input/TouchButtonController.h"

#include "engine/core/StaticInstance.h"
#include "engine/input/Screen.h"

namespace Quarnish {

engine::Event<> GameStick::onDown;
engine::Ref<GameStick> GameStick::instance;

void GameStick::Awake() {
    // A duplicate leaves here, so one press does not raise onDown twice.
    if (!engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged))
        return;
    if (touchButtonController && touchButtonController->controlledButton)
        buttonDown = touchButtonController->controlledButton->onDown.Subscribe([] { onDown.Raise(); });
}

void GameStick::OnDestroy() {
    buttonDown.Reset();
    // A duplicate being destroyed must not clear the winner's slot.
    if (instance.get() == this)
        instance.reset();
}

bool GameStick::Pressed() const {
    return touchButtonController && touchButtonController->controlledButton &&
           touchButtonController->controlledButton->Pressed();
}

float GameStick::Horizontal() {
    if (!touchButtonController)
        return 0.0f;
    const float pixels =
        touchButtonController->CurrentTouchPosition().x - touchButtonController->StartTouchPosition().x;
    float dpi = engine::Screen::dpi();
    // A density of zero would divide by zero below.
    if (dpi <= 0.0f)
        dpi = defaultDPI;
    debug_dpi = dpi;
    // At 326 dpi, 163 pixels are half an inch, so 1.27.
    debug_horizontal = pixels / dpi * inchToCentimeters;
    debug_distanceInCentimeters = debug_horizontal;
    return debug_horizontal;
}

} // namespace Quarnish
