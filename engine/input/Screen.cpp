/*
 * Answers screen queries from the input system's snapshot and passes size and full-screen changes
 * back to it as requests. A setter does not write the snapshot itself.
 */
#include "engine/input/Screen.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {
const InputState& Snapshot() {
    return InputSystem::Get().State();
}
} // namespace

int Screen::width() {
    return Snapshot().screenWidth;
}
int Screen::height() {
    return Snapshot().screenHeight;
}
float Screen::dpi() {
    return Snapshot().dpi;
}
Rect Screen::safeArea() {
    return Snapshot().safeArea;
}

ScreenOrientation Screen::orientation() {
    const InputState& s = Snapshot();
    // A 1920x1080 screen fails the test and is LandscapeLeft, the one landscape value given here;
    // a square one is Portrait.
    return s.screenHeight >= s.screenWidth ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

bool Screen::fullScreen() {
    return Snapshot().fullScreen;
}
void Screen::SetFullScreen(bool fullScreen) {
    InputSystem::Get().RequestFullScreen(fullScreen);
}
Resolution Screen::currentResolution() {
    return {width(), height(), 60};
}
void Screen::SetResolution(int width, int height, bool fullScreen) {
    InputSystem::Get().RequestResolution(width, height, fullScreen);
}

} // namespace engine
