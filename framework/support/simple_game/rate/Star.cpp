/*
 * Reads and writes the selection straight through the button's toggle, so no second copy can
 * differ; without a button or toggle Selected is false and SetSelected does nothing.
 */
#include "framework/support/simple_game/rate/Star.h"

#include "framework/support/simple_game/rate/SelectStarButton.h"

namespace GameFramework::SimpleGame::Rate {

bool Star::Selected() const {
    const SelectStarButton* button = selectStarButton.get();
    return button && button->Button() && button->Button()->isOn();
}

void Star::SetSelected(bool value) {
    if (SelectStarButton* button = selectStarButton.get(); button && button->Button())
        button->Button()->SetIsOn(value);
}

} // namespace GameFramework::SimpleGame::Rate
