/*
 * Answers the game's input queries by forwarding them to the current InputSystem and keeping no
 * state here. Keys, mouse buttons, touches and typed text are read straight from its GameState()
 * snapshot, while named buttons and axes go through its lookup methods. Key names are first turned
 * into key codes, then take the same path as codes.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

const InputState& Snapshot() {
    return InputSystem::Get().GameState();
}

// Guards the array index: codes of 0 or less, or past the table, read as not pressed, which is
// also how invalid mouse buttons come out false.
bool KeyIn(const std::array<bool, KEY_CODE_COUNT>& keys, KeyCode key) {
    const int k = static_cast<int>(key);
    return k > 0 && k < KEY_CODE_COUNT && keys[k];
}

// Fills key only on success; callers must test the result before using key.
bool Named(const std::string& name, KeyCode& key) {
    if (KeyCodeFromName(name, key))
        return true;
    LogError("Input: unknown key name '" + name + "'");
    return false;
}

} // namespace

int Input::touchCount() {
    return static_cast<int>(Snapshot().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& list = Snapshot().touches;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        LogError(Str("Input: GetTouch(", index, ") with ", list.size(), " touches"));
        Touch none;
        none.fingerId = -1;
        none.phase = TouchPhase::Canceled;
        none.tapCount = 0;
        return none;
    }
    return list[static_cast<std::size_t>(index)];
}

// Returns a reference into the snapshot; copy the list to keep it beyond this frame.
const std::vector<Touch>& Input::touches() {
    return Snapshot().touches;
}
bool Input::multiTouchEnabled() {
    return InputSystem::Get().multiTouchEnabled;
}
// The flag is consulted when a finger lands, so fingers already down stay tracked after it is
// turned off.
void Input::SetMultiTouchEnabled(bool enabled) {
    InputSystem::Get().multiTouchEnabled = enabled;
}

bool Input::GetMouseButton(int button) {
    return KeyIn(Snapshot().held, MouseButtonKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return KeyIn(Snapshot().down, MouseButtonKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return KeyIn(Snapshot().up, MouseButtonKey(button));
}
Vector3 Input::mousePosition() {
    return Snapshot().mousePosition;
}
Vector2 Input::mouseScrollDelta() {
    return Snapshot().mouseScrollDelta;
}

bool Input::GetKey(KeyCode key) {
    return KeyIn(Snapshot().held, key);
}
bool Input::GetKeyDown(KeyCode key) {
    return KeyIn(Snapshot().down, key);
}
bool Input::GetKeyUp(KeyCode key) {
    return KeyIn(Snapshot().up, key);
}

bool Input::GetKey(const std::string& keyName) {
    KeyCode key;
    // The short circuit matters: key is uninitialised when the name is unknown.
    return Named(keyName, key) && GetKey(key);
}
bool Input::GetKeyDown(const std::string& keyName) {
    KeyCode key;
    return Named(keyName, key) && GetKeyDown(key);
}
bool Input::GetKeyUp(const std::string& keyName) {
    KeyCode key;
    return Named(keyName, key) && GetKeyUp(key);
}

bool Input::GetButton(const std::string& name) {
    return InputSystem::Get().GetButton(name);
}
bool Input::GetButtonDown(const std::string& name) {
    return InputSystem::Get().GetButtonDown(name);
}
bool Input::GetButtonUp(const std::string& name) {
    return InputSystem::Get().GetButtonUp(name);
}
float Input::GetAxis(const std::string& name) {
    return InputSystem::Get().GetAxis(name);
}
float Input::GetAxisRaw(const std::string& name) {
    return InputSystem::Get().GetAxisRaw(name);
}

bool Input::anyKey() {
    return Snapshot().anyKey;
}
bool Input::anyKeyDown() {
    return Snapshot().anyKeyDown;
}
const std::string& Input::inputString() {
    return Snapshot().inputString;
}

} // namespace engine
