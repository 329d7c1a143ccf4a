/*
 * Combines several sources into one answer: the button queries stop at the first source that says
 * yes, the axis query looks at them all. Empty entries are skipped.
 */
#include "framework/input/InputButtonMappingList.h"

#include <cmath>

namespace UniButton {

bool InputButtonMappingList::GetButtonDown() const {
    for (const auto& mapping : inputButtonMappings)
        if (mapping && mapping->GetButtonDown())
            return true;
    return false;
}

bool InputButtonMappingList::GetButton() const {
    for (const auto& mapping : inputButtonMappings)
        if (mapping && mapping->GetButton())
            return true;
    return false;
}

float InputButtonMappingList::GetAxisValue() const {
    float kept = 0.0f;
    // The sign is kept: 0.5 and -0.8 give -0.8, while 0.5 followed by -0.5 stays 0.5.
    for (const auto& mapping : inputButtonMappings)
        if (mapping)
            if (const float value = mapping->GetAxisValue(); std::fabs(value) > std::fabs(kept))
                kept = value;
    return kept;
}

} // namespace UniButton
