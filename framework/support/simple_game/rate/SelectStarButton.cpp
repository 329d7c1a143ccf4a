/*
 * Resets the star's toggle on each showing and passes a turn-on to the row through its Star.
 */
#include "framework/support/simple_game/rate/SelectStarButton.h"

#include "framework/support/simple_game/rate/Star.h"
#include "framework/support/simple_game/rate/Stars.h"

namespace GameFramework::SimpleGame::Rate {

void SelectStarButton::OnEnable() {
    if (engine::Toggle* toggle = Button()) {
        toggle->SetIsOn(false);
        toggle->SetInteractable(true);
    }
}

void SelectStarButton::OnDisable() {
    if (engine::Toggle* toggle = Button())
        toggle->SetIsOn(false);
}

void SelectStarButton::OnValueChange(bool value) {
    // Turning off, as the resets and Stars::Select do, is not a choice.
    if (!value)
        return;
    if (Star* s = star.get(); s && s->stars)
        s->stars->Select(s);
    // Locked until the next OnEnable, so the star cannot be clicked off again.
    if (engine::Toggle* toggle = Button())
        toggle->SetInteractable(false);
}

} // namespace GameFramework::SimpleGame::Rate
