#pragma once
// A pick-up line: its passenger waits at `IC`.
#include "games/taxi/road/IndexControl.h"

#include "engine/core/Ref.h"

namespace taxi {

class PickUpLineControl : public engine::Behaviour {
public:
    engine::Ref<IndexControl> IC;
    int IndexNumber = 0;
    PickUpLineControl() { SetReceivesFrameCallbacks(false); }
    void setIndex();
};

} // namespace taxi
