#include "games/bottle_flip/core/TitleCalls.h"

#if __has_include("games/bottle_flip/ui/GameTitle.h")
#include "games/bottle_flip/ui/GameTitle.h"
#define BOTTLE_FLIP_HAS_TITLE 1
#endif

namespace bottle_flip {

void ShowLevelTitle() {
#ifdef BOTTLE_FLIP_HAS_TITLE
    if (GameTitle* title = GameTitle::Instance().get())
        title->Show();
#endif
}

void HideLevelTitle() {
#ifdef BOTTLE_FLIP_HAS_TITLE
    if (GameTitle* title = GameTitle::Instance().get())
        title->Hide();
#endif
}

} // namespace bottle_flip
