/*
 * Records the open flag even without an activator, then selects index 1 or 0.
 */
#include "framework/support/simple_game/OptionsMenu.h"

namespace GameFramework::SimpleGame {

void OptionsMenu::SetOpen(bool value) {
    open = value;
    if (activator)
        activator->SetSelectedIndex(value ? 1 : 0);
}

} // namespace GameFramework::SimpleGame
