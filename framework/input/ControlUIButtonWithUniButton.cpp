/*
 * Subscribes to the logical button's events in Awake and replays each one on the UI button's
 * object through Send. All the events share one event data object, built on first use.
 */
#include "framework/input/ControlUIButtonWithUniButton.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace UniButton {

engine::PointerEventData& ControlUIButtonWithUniButton::EventData() {
    if (!eventData)
        eventData.emplace();
    return *eventData;
}

void ControlUIButtonWithUniButton::Awake() {
    Button* source = button.get();
    // The button is read only here, so one assigned after Awake is not followed.
    if (!source)
        return;
    downToken = source->onDown.Subscribe([this] { OnDown(); });
    upToken = source->onUp.Subscribe([this] { OnUp(); });
    clickToken = source->onClick.Subscribe([this] { OnClick(); });
}

void ControlUIButtonWithUniButton::OnDestroy() {
    downToken.Reset();
    upToken.Reset();
    clickToken.Reset();
}

void ControlUIButtonWithUniButton::OnDown() {
    // Enter goes before down, the order in which a real pointer arrives.
    Send(engine::EventTriggerType::PointerEnter);
    Send(engine::EventTriggerType::PointerDown);
}

void ControlUIButtonWithUniButton::OnUp() {
    Send(engine::EventTriggerType::PointerUp);
}

void ControlUIButtonWithUniButton::OnClick() {
    Send(engine::EventTriggerType::PointerClick);
}

void ControlUIButtonWithUniButton::Send(engine::EventTriggerType type) {
    // The target is looked up at each send, so it may be changed or emptied at run time.
    if (engine::Button* target = uiButton.get())
        engine::ExecuteEvents::Execute(target->gameObject(), EventData(), type);
}

} // namespace UniButton
