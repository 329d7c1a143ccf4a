/*
 * A click runs ToggleValue, then SetIsOn, which stores and draws the value before raising the
 * event, so listeners already see the new state.
 */
#include "helpers/UToggleButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace helpers {

void UToggleButton::SetIsOn(bool value) {
    _isOn = value;
    UpdateUI();
    onValueChangedEvent.Invoke(value);
}

void UToggleButton::UpdateUI() {
    if (targetImage)
        targetImage->SetSprite(_isOn ? onSprite : offSprite);
}

void UToggleButton::Start() {
    if (button) {
        // The listener stays on the button, so it checks that the toggle still exists.
        engine::Ref<UToggleButton> self = this;
        button->onClick.AddListener([self] {
            if (self)
                self->ToggleValue();
        });
    }
    UpdateUI();
}

} // namespace helpers
