#pragma once
// Key codes for keyboard keys and mouse buttons. Escape doubles as the phone's
// back key. Names are the enumerator names ("A", "Alpha1", "Space",
// "LeftArrow", "Escape", "Mouse0"...), read without regard to case.
#include <string>

namespace engine {

enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Minus,
    Equals,
    Comma,
    Period,
    Slash,
    KeypadEnter,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Mouse0,
    Mouse1,
    Mouse2,
    Mouse3,
    Mouse4,
    Mouse5,
    Mouse6,
    Count
};

constexpr int KEY_CODE_COUNT = static_cast<int>(KeyCode::Count);
constexpr int MOUSE_BUTTON_COUNT = 7;

std::string KeyCodeName(KeyCode key);
// False (and `key` untouched) when the name is unknown.
bool KeyCodeFromName(const std::string& name, KeyCode& key);
// Mouse0..Mouse6 for 0..6, None otherwise.
KeyCode MouseButtonKey(int button);

} // namespace engine
