#pragma once
// What the game reads from this frame's input snapshot (see InputSystem for
// the rules). Positions are pixels with the origin at the bottom left.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <string>
#include <vector>

namespace engine {

class Input {
public:
    static int touchCount();
    // An index outside [0, touchCount) logs an error and answers a
    // cancelled touch with finger id -1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool touchSupported() { return true; }

    // Buttons 0 (left), 1 (right), 2 (middle)...; other indices answer false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent() { return true; }

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By key name ("space", "a", "escape"); unknown names log an error.
    static bool GetKey(const std::string& keyName);
    static bool GetKeyDown(const std::string& keyName);
    static bool GetKeyUp(const std::string& keyName);

    // Named buttons and axes from the table (InputSystem::DefineAxis).
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);

    static bool anyKey();
    static bool anyKeyDown();
    static const std::string& inputString();
};

} // namespace engine
