#pragma once
// The sources of one logical input, ORed; its name is its object's name.
#include "framework/input/InputButtonMapping.h"

#include "engine/core/Ref.h"

#include <vector>

namespace UniButton {

class InputButtonMappingList : public engine::Behaviour {
public:
    std::vector<engine::Ref<InputButtonMapping>> inputButtonMappings;

    bool GetButtonDown() const;
    bool GetButton() const;
    // The value of largest magnitude (the first of equals); 0 for none.
    float GetAxisValue() const;
};

} // namespace UniButton
