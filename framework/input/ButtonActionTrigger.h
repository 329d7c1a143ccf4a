#pragma once
// Forwards one button event to a scene-bound action list, so a scene can wire
// a button to any action without code. Subclasses pick the event.
#include "framework/input/Button.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace UniButton {

class ButtonActionTrigger : public engine::Behaviour {
public:
    engine::Ref<Button> button;
    engine::ControlEvent<> onEvent;

    void Awake() override;
    void OnDestroy() override { token.Reset(); }

protected:
    virtual engine::Event<>& ButtonEvent(Button& source) const = 0;

private:
    void OnEvent() { onEvent.Invoke(); }

    engine::Subscription token;
};

} // namespace UniButton
