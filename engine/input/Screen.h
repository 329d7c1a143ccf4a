#pragma once
// The screen (the window on the desktop) as of this frame.
#include "engine/core/Rect.h"
#include "engine/input/InputState.h"

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

class Screen {
public:
    static int width();
    static int height();
    // Dots per inch; 0 when the platform does not know.
    static float dpi();
    // Pixels, origin bottom left.
    static Rect safeArea();
    // Portrait when the screen is at least as tall as it is wide.
    static ScreenOrientation orientation();
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
    static Resolution currentResolution();
    // Asks the platform for a new size; takes effect when it reports it.
    static void SetResolution(int width, int height, bool fullScreen);
};

} // namespace engine
