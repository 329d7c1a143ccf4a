#pragma once
// Turns the mouse and touches into pointer events on UI elements, in the
// pointer phase of the frame. The front-most raycast-target graphic under a
// pointer is its target (see CanvasSystem::RaycastAll):
// - enter and exit go to every object between the old and the new target
//   and their common ancestor;
// - down goes to the first object upwards that handles it (else the first
//   click handler takes the press); up goes to the pressed object, and click
//   too when the release is over the same click handler and no drag took
//   the press;
// - initialize-potential-drag at the press, then begin drag once the pointer
//   moved pixelDragThreshold from the press, drag on every move, end drag at
//   the release, all to the first drag handler upwards;
// - scroll to the first scroll handler upwards of the hovered object.
// The mouse is pointer -1 (left), -2 (right) and -3 (middle); when the mouse
// is not a touch, touches are pointers by finger id instead.
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace engine {

class GameObject;

class EventSystem : public EngineSystem {
public:
    static constexpr int ORDER = 100;
    // Two presses on one object within this time count up clickCount.
    static constexpr float MULTI_CLICK_SECONDS = 0.3f;

    // The event system of the current engine (made on first use).
    static EventSystem& Current();
    // Null when no UI was made.
    static EventSystem* Find();

    int Order() const override { return ORDER; }
    void PointerEvents() override;
    void BeforeSceneUnload() override;

    int pixelDragThreshold = 10;

    // Whether the pointer (-1 the mouse, or a finger id) is over a UI element.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Whether a press at this screen point would land on a UI element, so
    // colliders behind it must not get it. False when there is no UI.
    static bool IsPointerOverUI(Vector2 screenPoint);
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

    GameObject* currentSelectedGameObject() const { return selected.get(); }
    // Deselects the previous object and selects this one (null to clear).
    void SetSelectedGameObject(GameObject* object);
    void SetSelectedGameObject(GameObject* object, PointerEventData& eventData);

    // The state of a pointer seen this session, or null.
    const PointerEventData* PointerData(int pointerId) const;

private:
    struct PointerInput {
        int pointerId;
        PointerEventData::InputButton button;
        Vector2 position;
        bool pressed;
        bool released;
        // The mouse's left button hovers; touches are over something only
        // while down; the other buttons leave hovering to the left one.
        bool hovers;
        bool isTouch;
    };

    struct PointerState {
        PointerEventData data;
        bool down = false;
    };

    PointerState& StateFor(int pointerId, Vector2 position);
    void ProcessMouse();
    void ProcessTouches();
    void Process(const PointerInput& input, const RaycastResult& hit);
    void HandleEnterExit(PointerEventData& data, GameObject* newTarget);
    void Press(PointerEventData& data, GameObject* target);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data, GameObject* target);
    // Lets go of the pointer's press, if it has one.
    void EndPress(PointerState& state, const PointerInput& input, GameObject* target);
    RaycastResult HitAt(Vector2 screenPoint) const;

    std::map<int, PointerState> pointers;
    Ref<GameObject> selected;
    bool selecting = false;
};

} // namespace engine
