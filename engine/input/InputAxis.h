#pragma once
// One entry of the named axis and button table (Horizontal, Jump, Mouse X...).
#include "engine/input/KeyCode.h"

#include <string>

namespace engine {

enum class InputAxisType {
    Keys,   // negative / positive keys, smoothed by gravity and sensitivity
    MouseX, // mouse movement in pixels times sensitivity
    MouseY,
    ScrollWheel // scroll y times sensitivity
};

struct InputAxis {
    std::string name;
    InputAxisType type = InputAxisType::Keys;
    KeyCode negativeKey = KeyCode::None;
    KeyCode positiveKey = KeyCode::None;
    KeyCode altNegativeKey = KeyCode::None;
    KeyCode altPositiveKey = KeyCode::None;
    // Units per second back to 0 when no key is held.
    float gravity = 3.0f;
    // Units per second towards the target; for mouse axes, the scale.
    float sensitivity = 3.0f;
    // Jump to 0 when the opposite direction is pressed.
    bool snap = true;
    bool invert = false;
};

} // namespace engine
