#pragma once
// One raw event from a platform pump or a script, in the order it happened.
// Positions are pixels with the origin at the bottom left (y up): a source
// whose platform counts from the top flips y before queueing.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

#include <cstdint>
#include <string>

namespace engine {

enum class InputEventKind {
    TouchDown,   // pointerId, position
    TouchMove,   // pointerId, position
    TouchUp,     // pointerId, position
    TouchCancel, // pointerId
    MouseMove,   // position
    MouseDown,   // button, position
    MouseUp,     // button, position
    Scroll,      // delta (x right, y up, in notches)
    KeyDown,     // key (repeats are ignored)
    KeyUp,       // key
    Text,        // text (UTF-8)
    ScreenSize,  // size (pixels)
    ScreenDpi,   // value
    SafeArea,    // rect (pixels, bottom-left origin)
    FocusLost,   // every held key, button and touch is let go
};

struct InputEvent {
    InputEventKind kind = InputEventKind::MouseMove;
    // The platform's id for a finger; the snapshot maps it to a small finger id.
    std::int64_t pointerId = 0;
    int button = 0;
    KeyCode key = KeyCode::None;
    Vector2 position;
    Vector2 delta;
    Vector2 size;
    float value = 0.0f;
    Rect rect;
    std::string text;
};

} // namespace engine
