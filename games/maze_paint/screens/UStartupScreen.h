#pragma once
// The start-up screen's marker: no fields and no behaviour.
#include "engine/core/Behaviour.h"

namespace maze_paint {

class UStartupScreen : public engine::Behaviour {
public:
    UStartupScreen() { SetReceivesFrameCallbacks(false); }
    UStartupScreen(const UStartupScreen& other) : Behaviour(other) { SetReceivesFrameCallbacks(false); }
};

} // namespace maze_paint
