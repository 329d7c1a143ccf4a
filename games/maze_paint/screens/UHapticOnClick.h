#pragma once
// A light pulse on every click of the button on the same object.
#include "engine/core/Behaviour.h"

namespace maze_paint {

class UHapticOnClick : public engine::Behaviour {
public:
    UHapticOnClick() { SetReceivesFrameCallbacks(false); }
    void Awake() override;
    void OnClickAction();
};

} // namespace maze_paint
