#pragma once
// An input source for tests and scripted runs: what is queued between two
// frames is delivered, in order, at the start of the next frame. Pixels have
// the origin at the bottom left.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputSource.h"

#include <string>

namespace engine {

class Engine;

class ScriptedInput : public InputSource {
public:
    // Makes one and adds it to the engine's input system.
    static ScriptedInput& Attach(Engine& engine);
    static ScriptedInput& Attach();

    void Poll(std::vector<InputEvent>& out) override;

    // A finger (as on a phone); `finger` is the platform id, not the finger
    // id the game sees.
    void TouchDown(Vector2 pixel, int finger = 0);
    void TouchMove(Vector2 pixel, int finger = 0);
    void TouchUp(Vector2 pixel, int finger = 0);
    void TouchCancel(int finger = 0);

    // The mouse (as on the desktop; the left button is also a touch).
    void MouseMove(Vector2 pixel);
    void MouseDown(Vector2 pixel, int button = 0);
    void MouseUp(Vector2 pixel, int button = 0);
    // Down and up at one pixel, both before the next frame.
    void Click(Vector2 pixel, int button = 0);

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Down and up before the next frame.
    void KeyPress(KeyCode key);
    void Scroll(Vector2 delta);
    void Text(const std::string& text);

    void SetScreenSize(int width, int height);
    void SetDpi(float dpi);
    void SetSafeArea(const Rect& area);
    void LoseFocus();

private:
    void Push(InputEvent event) { pending.push_back(std::move(event)); }
    std::vector<InputEvent> pending;
};

} // namespace engine
