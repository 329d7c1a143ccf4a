#pragma once
// Makes a UI toolkit button follow a logical button through synthetic pointer
// events: enter and down on down, up on up, click on click (never exit).
#include "framework/input/Button.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"

#include <optional>

namespace UniButton {

class ControlUIButtonWithUniButton : public engine::Behaviour {
public:
    engine::Ref<Button> button;
    engine::Ref<engine::Button> uiButton;

    engine::PointerEventData& EventData();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnDown();
    void OnUp();
    void OnClick();
    void Send(engine::EventTriggerType type);

    std::optional<engine::PointerEventData> eventData;
    engine::Subscription downToken, upToken, clickToken;
};

} // namespace UniButton
