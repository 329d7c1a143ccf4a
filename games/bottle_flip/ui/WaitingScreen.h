#pragma once
// The waiting screen: a window kept outside the stack, with no behaviour of
// its own.
#include "games/bottle_flip/ui/WindowUI.h"

namespace bottle_flip {

class WaitingScreen : public WindowUI {
public:
    WaitingScreen() { screenType = EScreenType::WaitingScreen; }
};

} // namespace bottle_flip
