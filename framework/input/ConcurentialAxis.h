#pragma once
// An axis that, when clearly stronger, suppresses the one that lists it (a
// diagonal stick reports only its main direction).
#include "engine/input/Input.h"

#include <string>

namespace UniButton {

struct ConcurentialAxis {
    std::string name;
    float GetAxisValue() const { return engine::Input::GetAxis(name); }
};

} // namespace UniButton
