#pragma once
// The steering area: the finger's horizontal travel since the touch began,
// in real centimetres (the same feel on every screen density).
#include "framework/support/SubscriptionSlot.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace UniButton {
class TouchButtonController;
}

namespace Quarnish {

class GameStick : public engine::Behaviour {
public:
    // Raised when the steering button is pressed.
    static engine::Event<> onDown;

    engine::Ref<UniButton::TouchButtonController> touchButtonController;
    float defaultDPI = 326.0f;
    float inchToCentimeters = 2.54f;
    float debug_dpi = 0.0f;
    float debug_distanceInCentimeters = 0.0f;
    float debug_horizontal = 0.0f;

    static GameStick* Instance() { return instance.get(); }

    float Horizontal();
    // The steering button is held.
    bool Pressed() const;

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<GameStick> instance;
    GameFramework::SubscriptionSlot buttonDown;
};

} // namespace Quarnish
