/*
 * Passes a click on the object's button on as onThemeSelectedEvent with targetTheme; the selected
 * mark itself changes only through UpdateState.
 */
#include "games/maze_paint/screens/USelectThemeButton.h"

namespace maze_paint {

void USelectThemeButton::Start() {
    _button = GetComponent<engine::Button>();
    if (!_button)
        return;
    engine::Ref<USelectThemeButton> self = this;
    _button->onClick.AddListener([self] {
        if (self)
            self->OnButtonClick();
    });
}

void USelectThemeButton::UpdateState(bool isSelected) {
    if (selectedImage)
        selectedImage->SetActive(isSelected);
}

} // namespace maze_paint
