#pragma once
// What the event system tells a handler about one pointer (the mouse button
// or a finger): where it is and was pressed, what it pressed, drags and
// hovers. Positions are screen pixels, origin bottom left.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine {

class EventSystem;

class PointerEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    PointerEventData() = default;
    // For handlers driven by code, as if from the given event system.
    explicit PointerEventData(EventSystem&) {}

    // -1, -2, -3 for the left, right and middle mouse buttons; the finger id
    // for touches.
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 pressPosition;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 scrollDelta;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    // Set by a handler that consumed the event.
    bool used = false;

    // The object that received the press (its down or click handler), the
    // object under the pointer at the press, the one being dragged, and the
    // one hovered.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
    // The objects that got an enter and no exit yet.
    std::vector<Ref<GameObject>> hovered;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
    void Use() { used = true; }
    // The camera the current hit was seen through (null for overlay canvases).
    Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera(); }
    Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera(); }
};

} // namespace engine
