/*
 * Passes each call on to the current GameTitle, and does nothing when there is none.
 */
#include "games/bottle_flip/core/TitleCalls.h"

#include "games/bottle_flip/ui/GameTitle.h"

namespace bottle_flip {

void ShowLevelTitle() {
    if (GameTitle* title = GameTitle::Instance().get())
        title->Show();
}

void HideLevelTitle() {
    if (GameTitle* title = GameTitle::Instance().get())
        title->Hide();
}

} // namespace bottle_flip
