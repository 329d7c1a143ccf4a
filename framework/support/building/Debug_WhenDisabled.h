#pragma once
// Logs "On Disable : " and its text form whenever it is disabled.
#include "engine/core/Behaviour.h"

namespace UniEditor {

class Debug_WhenDisabled : public engine::Behaviour {
public:
    Debug_WhenDisabled() { SetReceivesFrameCallbacks(false); }
    void OnDisable() override;
};

} // namespace UniEditor
