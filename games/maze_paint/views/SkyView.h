#pragma once
// The sky behind a theme's field: a marker with no fields and no behaviour.
#include "engine/core/Behaviour.h"

namespace maze_paint {

class SkyView : public engine::Behaviour {
public:
    SkyView() { SetReceivesFrameCallbacks(false); }
    SkyView(const SkyView& other) : Behaviour(other) { SetReceivesFrameCallbacks(false); }
};

} // namespace maze_paint
