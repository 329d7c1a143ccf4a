#pragma once
// Something that produces raw input events: the desktop window's pump or a
// test script. The input system polls every source once a frame, in phase (1).
#include "engine/input/InputEvent.h"

#include <vector>

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events that happened since the last poll, oldest first.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

} // namespace engine
