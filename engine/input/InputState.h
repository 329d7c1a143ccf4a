#pragma once
// The input snapshot of one frame, built in phase (1) and read by the game
// through the Input and Screen facades. Everything stays fixed for the rest
// of the frame.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct InputState {
    std::vector<Touch> touches;

    // Pixels, origin bottom left.
    Vector3 mousePosition;
    Vector2 mouseDelta;
    Vector2 mouseScrollDelta;

    // Indexed by KeyCode; the mouse buttons are Mouse0..Mouse6.
    std::array<bool, KEY_CODE_COUNT> held{};
    std::array<bool, KEY_CODE_COUNT> down{};
    std::array<bool, KEY_CODE_COUNT> up{};
    bool anyKey = false;
    bool anyKeyDown = false;
    // Text typed this frame; Backspace adds '\b' and Return adds '\n'.
    std::string inputString;

    int screenWidth = 540;
    int screenHeight = 960;
    float dpi = 0.0f;
    // Pixels, bottom-left origin; the whole screen unless the platform says.
    Rect safeArea{0, 0, 540, 960};
    bool safeAreaSet = false;
    bool fullScreen = false;
};

} // namespace engine
