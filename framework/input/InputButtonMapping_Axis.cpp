/*
 * Turns an axis into a button: GetButton reads the axis live, and Update compares it with the
 * previous update to find the moment it goes down.
 */
#include "framework/input/InputButtonMapping_Axis.h"

#include <cmath>

namespace UniButton {

bool InputButtonMapping_Axis::GetButton() const {
    const float value = ReadAxis();
    const bool pressed = axisDirection == EAxisDirection::Positive ? value > deadZone : value < -deadZone;
    return pressed && !IsOneConcurentialAxisGreater(value);
}

float InputButtonMapping_Axis::GetAxisValue() const {
    const float value = ReadAxis();
    return IsOneConcurentialAxisGreater(value) ? 0.0f : value;
}

bool InputButtonMapping_Axis::IsOneConcurentialAxisGreater(float value) const {
    // With a threshold of 0.1 and a value of 0.5, another axis at -0.7 suppresses this one (-0.2 <
    // -0.1), but one at 0.55 does not.
    for (const ConcurentialAxis& other : concurentialAxes)
        if (std::fabs(value) - std::fabs(other.GetAxisValue()) < -concurentialAxisTreshold)
            return true;
    return false;
}

void InputButtonMapping_Axis::Update() {
    UpdateRepeat();
    const bool held = GetButton();
    // This must come before buttonWasPressed is overwritten, or no press would be seen.
    buttonDown = held && !buttonWasPressed;
    buttonWasPressed = held;
}

} // namespace UniButton
