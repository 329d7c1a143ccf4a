/*
 * Turns scripted calls into input events and collects them in `pending` in call order. Poll hands
 * the whole batch to the input system and empties it, so scripted input takes the same route as
 * that of other sources. Combined gestures are built from the simpler calls.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

#include <memory>

namespace engine {

// The input system takes ownership through the unique_ptr; the caller gets only a reference, valid
// while the source stays added. The downcast relies on AddSource returning the object it was
// given.
ScriptedInput& ScriptedInput::Attach(Engine& engine) {
    auto& source = engine.System<InputSystem>().AddSource(std::make_unique<ScriptedInput>());
    return static_cast<ScriptedInput&>(source);
}

ScriptedInput& ScriptedInput::Attach() {
    return Attach(Engine::Current());
}

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    // Appends, so events already in `out` stay ahead of these; clearing afterwards keeps an event
    // from being delivered twice.
    out.insert(out.end(), pending.begin(), pending.end());
    pending.clear();
}

namespace {
InputEvent FingerEvent(InputEventKind kind, Vector2 pixel, int finger) {
    InputEvent e;
    e.kind = kind;
    e.pointerId = finger;
    e.position = pixel;
    return e;
}
InputEvent MouseEvent(InputEventKind kind, Vector2 pixel, int button) {
    InputEvent e;
    e.kind = kind;
    e.position = pixel;
    e.button = button;
    return e;
}
InputEvent KeyEvent(InputEventKind kind, KeyCode key) {
    InputEvent e;
    e.kind = kind;
    e.key = key;
    return e;
}
} // namespace

void ScriptedInput::TouchDown(Vector2 pixel, int finger) {
    Push(FingerEvent(InputEventKind::TouchDown, pixel, finger));
}
void ScriptedInput::TouchMove(Vector2 pixel, int finger) {
    Push(FingerEvent(InputEventKind::TouchMove, pixel, finger));
}
void ScriptedInput::TouchUp(Vector2 pixel, int finger) {
    Push(FingerEvent(InputEventKind::TouchUp, pixel, finger));
}
void ScriptedInput::TouchCancel(int finger) {
    // A cancel carries no place of its own, so the position is a default Vector2.
    Push(FingerEvent(InputEventKind::TouchCancel, {}, finger));
}

void ScriptedInput::MouseMove(Vector2 pixel) {
    Push(MouseEvent(InputEventKind::MouseMove, pixel, 0));
}
void ScriptedInput::MouseDown(Vector2 pixel, int button) {
    // The move goes first so that the pointer is already at the pixel when the button event
    // arrives.
    MouseMove(pixel);
    Push(MouseEvent(InputEventKind::MouseDown, pixel, button));
}
void ScriptedInput::MouseUp(Vector2 pixel, int button) {
    MouseMove(pixel);
    Push(MouseEvent(InputEventKind::MouseUp, pixel, button));
}
void ScriptedInput::Click(Vector2 pixel, int button) {
    // Queues four events: move, down, move, up. The second move repeats the same pixel.
    MouseDown(pixel, button);
    MouseUp(pixel, button);
}

void ScriptedInput::KeyDown(KeyCode key) {
    Push(KeyEvent(InputEventKind::KeyDown, key));
}
void ScriptedInput::KeyUp(KeyCode key) {
    Push(KeyEvent(InputEventKind::KeyUp, key));
}
void ScriptedInput::KeyPress(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

void ScriptedInput::Scroll(Vector2 delta) {
    InputEvent e;
    e.kind = InputEventKind::Scroll;
    e.delta = delta;
    Push(e);
}

void ScriptedInput::Text(const std::string& text) {
    InputEvent e;
    e.kind = InputEventKind::Text;
    e.text = text;
    Push(e);
}

void ScriptedInput::SetScreenSize(int width, int height) {
    InputEvent e;
    e.kind = InputEventKind::ScreenSize;
    e.size = Vector2(static_cast<float>(width), static_cast<float>(height));
    Push(e);
}

void ScriptedInput::SetDpi(float dpi) {
    InputEvent e;
    e.kind = InputEventKind::ScreenDpi;
    e.value = dpi;
    Push(e);
}

void ScriptedInput::SetSafeArea(const Rect& area) {
    InputEvent e;
    e.kind = InputEventKind::SafeArea;
    e.rect = area;
    Push(e);
}

void ScriptedInput::LoseFocus() {
    InputEvent e;
    e.kind = InputEventKind::FocusLost;
    Push(e);
}

} // namespace engine
