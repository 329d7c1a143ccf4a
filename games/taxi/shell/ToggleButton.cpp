/*
 * Reads the stored state on enable, writes it back, shows the matching sprite and starts listening
 * for clicks. Disabling clears the listeners, so repeated enabling does not stack handlers that
 * would flip the switch twice per click.
 */
#include "games/taxi/shell/ToggleButton.h"

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace taxi {

void ToggleButton::OnEnable() {
    isToggleOn = engine::PlayerPrefs::GetInt(prefName) == 0;
    Store();
    Show();
    if (engine::Button* button = btnToggle.get()) {
        // The handler sits in the button's list, not in this component, so it holds a Ref and
        // tests it before touching the switch.
        engine::Ref<ToggleButton> self = this;
        button->onClick.AddListener([self] {
            if (!self)
                return;
            self->isToggleOn = !self->isToggleOn;
            self->Store();
            self->Show();
        });
    }
}

void ToggleButton::OnDisable() {
    if (engine::Button* button = btnToggle.get())
        button->onClick.RemoveAllListeners();
}

void ToggleButton::Store() {
    engine::PlayerPrefs::SetInt(prefName, isToggleOn ? 0 : 1);
}

void ToggleButton::Show() {
    if (engine::Button* button = btnToggle.get())
        if (auto* image = button->gameObject()->GetComponent<engine::Image>())
            image->SetSprite(isToggleOn ? imgToggleOn : imgToggleOff);
}

} // namespace taxi
