/*
 * Converts between key codes and their text names, and from mouse button numbers to key codes.
 * Everything rests on the numeric order of the KeyCode enumerators: the name table is indexed by
 * it, and digits and mouse buttons are found by adding an offset to the first code of their run.
 * Lookup by name ignores case and tries the table first, then a short list of aliases, then single
 * digits.
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

// Entry i must name the enumerator whose value is i: Alpha0 is 16 and A is 26, so "Alpha0" and "A"
// sit at those indexes. A new key needs its name at the same place here, or later keys get wrong
// names. One name too many fails to compile, but one too few compiles and leaves a null pointer at
// the end, which the lookup would then turn into a std::string.
constexpr std::array<const char*, KEY_CODE_COUNT> NAMES = {"None",        "Backspace",
                                                           "Tab",         "Return",
                                                           "Escape",      "Space",
                                                           "Delete",      "Insert",
                                                           "Home",        "End",
                                                           "PageUp",      "PageDown",
                                                           "UpArrow",     "DownArrow",
                                                           "LeftArrow",   "RightArrow",
                                                           "Alpha0",      "Alpha1",
                                                           "Alpha2",      "Alpha3",
                                                           "Alpha4",      "Alpha5",
                                                           "Alpha6",      "Alpha7",
                                                           "Alpha8",      "Alpha9",
                                                           "A",           "B",
                                                           "C",           "D",
                                                           "E",           "F",
                                                           "G",           "H",
                                                           "I",           "J",
                                                           "K",           "L",
                                                           "M",           "N",
                                                           "O",           "P",
                                                           "Q",           "R",
                                                           "S",           "T",
                                                           "U",           "V",
                                                           "W",           "X",
                                                           "Y",           "Z",
                                                           "Minus",       "Equals",
                                                           "Comma",       "Period",
                                                           "Slash",       "KeypadEnter",
                                                           "LeftShift",   "RightShift",
                                                           "LeftControl", "RightControl",
                                                           "LeftAlt",     "RightAlt",
                                                           "F1",          "F2",
                                                           "F3",          "F4",
                                                           "F5",          "F6",
                                                           "F7",          "F8",
                                                           "F9",          "F10",
                                                           "F11",         "F12",
                                                           "Mouse0",      "Mouse1",
                                                           "Mouse2",      "Mouse3",
                                                           "Mouse4",      "Mouse5",
                                                           "Mouse6"};

std::string Lower(const std::string& text) {
    std::string out = text;
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

} // namespace

std::string KeyCodeName(KeyCode key) {
    const int index = static_cast<int>(key);
    // Count and values outside the enum also give "None", so the table is not read past its ends.
    return index >= 0 && index < KEY_CODE_COUNT ? NAMES[index] : "None";
}

bool KeyCodeFromName(const std::string& name, KeyCode& key) {
    // Lowered once here, while each table name is lowered as it is compared, so "SPACE" and
    // "space" both reach Space.
    const std::string wanted = Lower(name);
    for (int i = 0; i < KEY_CODE_COUNT; ++i)
        if (Lower(NAMES[i]) == wanted) {
            // "none" matches as well, so a true result can still come with KeyCode::None.
            key = static_cast<KeyCode>(i);
            return true;
        }
    // Common spellings of the same keys.
    struct Alias {
        const char* name;
        KeyCode key;
    };
    // These are compared with the lowered input, so they must be written in lower case. Words that
    // could mean two keys pick one: "enter" is Return, not KeypadEnter, and "shift", "ctrl" and
    // "alt" are the left-hand keys.
    static const Alias ALIASES[] = {{"enter", KeyCode::Return},     {"back", KeyCode::Escape},
                                    {"esc", KeyCode::Escape},       {"up", KeyCode::UpArrow},
                                    {"down", KeyCode::DownArrow},   {"left", KeyCode::LeftArrow},
                                    {"right", KeyCode::RightArrow}, {"shift", KeyCode::LeftShift},
                                    {"ctrl", KeyCode::LeftControl}, {"alt", KeyCode::LeftAlt}};
    for (const Alias& alias : ALIASES)
        if (wanted == alias.name) {
            key = alias.key;
            return true;
        }
    // A lone digit means the Alpha key: "7" gives 16 + 7 = 23, which is Alpha7. This needs Alpha0
    // to Alpha9 to stay consecutive. The size test comes first, so an empty name falls through to
    // false.
    if (wanted.size() == 1 && wanted[0] >= '0' && wanted[0] <= '9') {
        key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (wanted[0] - '0'));
        return true;
    }
    return false;
}

KeyCode MouseButtonKey(int button) {
    if (button < 0 || button >= MOUSE_BUTTON_COUNT)
        return KeyCode::None;
    // Needs Mouse0 to Mouse6 to stay consecutive, as button 2 is Mouse0 + 2.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

} // namespace engine
