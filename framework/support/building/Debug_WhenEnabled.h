#pragma once
// Logs "On Enable : " and its text form whenever it is enabled.
#include "engine/core/Behaviour.h"

namespace UniEditor {

class Debug_WhenEnabled : public engine::Behaviour {
public:
    Debug_WhenEnabled() { SetReceivesFrameCallbacks(false); }
    void OnEnable() override;
};

} // namespace UniEditor
