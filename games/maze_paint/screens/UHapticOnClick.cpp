/*
 * Hooks a light haptic pulse to the button found in Awake; if the object has no button, it logs an
 * error with the object's name and adds no listener.
 */
#include "games/maze_paint/screens/UHapticOnClick.h"

#include "games/maze_paint/feedback/HapticFeedbackHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace maze_paint {

void UHapticOnClick::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::LogError("Missing Button script on " + gameObject()->name);
        return;
    }
    engine::Ref<UHapticOnClick> self = this;
    button->onClick.AddListener([self] {
        if (self)
            self->OnClickAction();
    });
}

void UHapticOnClick::OnClickAction() {
    HapticFeedbackHelper::DoLight();
}

} // namespace maze_paint
