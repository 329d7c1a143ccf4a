#pragma once
// The spot of a pick-up or drop-off line handed to its passenger.
#include "engine/core/Behaviour.h"

namespace taxi {

class IndexControl : public engine::Behaviour {
public:
    bool right = false;
    bool middle = false;
    int IndexNumber = 0;
    IndexControl() { SetReceivesFrameCallbacks(false); }
};

} // namespace taxi
