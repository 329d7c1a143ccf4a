/*
 * Turns one frame of input into pointer events. PointerEvents picks the mouse or the touches, each
 * pointer gets a raycast hit, and Process updates that pointer's stored state before it runs
 * hover, then press or drag, then release. The state kept by pointer id carries a press from frame
 * to frame, so Drag and Release send to the objects Press recorded, whatever lies under the
 * pointer by then. Handlers run in the middle of these steps and can change the event data they
 * are given.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>

namespace engine {
namespace {

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor)
            return true;
    return false;
}

// Climbs from a and answers the first object that also has b at or below it, which is the nearest
// common one. Null when either is null or they share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (Transform* t = a ? a->transform() : nullptr; t; t = t->parent())
        if (IsAncestorOrSelf(t->gameObject(), b))
            return t->gameObject();
    return nullptr;
}

} // namespace

// Asks for the canvas system first, so both UI systems exist after the first use.
EventSystem& EventSystem::Current() {
    CanvasSystem::Get();
    return Engine::Current().System<EventSystem>();
}

EventSystem* EventSystem::Find() {
    return Engine::Exists() ? Engine::Current().FindSystem<EventSystem>() : nullptr;
}

// Uses Find rather than Get, so asking the question does not create the UI.
bool EventSystem::IsPointerOverUI(Vector2 screenPoint) {
    CanvasSystem* canvases = CanvasSystem::Find();
    return canvases && !canvases->RaycastAll(screenPoint).empty();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    return CanvasSystem::Get().RaycastAll(screenPoint);
}

RaycastResult EventSystem::HitAt(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A pointer already seen answers from the target its last processing stored, without a new
    // raycast.
    if (auto it = pointers.find(pointerId); it != pointers.end())
        return static_cast<bool>(it->second.data.pointerEnter);
    // A finger the mouse stands in for: answer from where it is now.
    for (const Touch& touch : InputSystem::Get().State().touches)
        if (touch.fingerId == pointerId)
            return HitAt(touch.position).isValid();
    return false;
}

// The address points into the map, whose entries stay in place as others are added; it ends when
// BeforeSceneUnload clears them.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second.data;
}

EventSystem::PointerState& EventSystem::StateFor(int pointerId, Vector2 position) {
    auto [it, added] = pointers.try_emplace(pointerId);
    // A new pointer starts at its current position, so the first delta Process works out is zero
    // and not a jump from the origin.
    if (added) {
        it->second.data.pointerId = pointerId;
        it->second.data.position = position;
    }
    return it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    PointerEventData data(*this);
    SetSelectedGameObject(object, data);
}

void EventSystem::SetSelectedGameObject(GameObject* object, PointerEventData& eventData) {
    // A deselect handler that selects something else would recurse.
    if (selecting || object == selected.get())
        return;
    selecting = true;
    GameObject* previous = selected.get();
    // The new selection is stored before any handler runs, so a deselect handler that asks for the
    // selected object already sees the new one. A selection made from either handler is ignored
    // while the flag is set.
    selected = object;
    ExecuteEvents::Execute(previous, eventData, EventTriggerType::Deselect);
    ExecuteEvents::Execute(object, eventData, EventTriggerType::Select);
    selecting = false;
}

// Forgets presses, hovers and the selection without sending up, exit or deselect events. A button
// still held then has no press on record, so its later release does nothing.
void EventSystem::BeforeSceneUnload() {
    pointers.clear();
    selected.reset();
}

void EventSystem::PointerEvents() {
    // The whole input, not the game's view: a full-screen overlay's own
    // controls work while it holds the game's input.
    const InputSystem& input = InputSystem::Get();
    if (!input.mouseIsTouch && !input.State().touches.empty())
        ProcessTouches();
    else
        ProcessMouse();
}

void EventSystem::ProcessMouse() {
    const InputState& raw = InputSystem::Get().State();
    Vector2 position = raw.mousePosition;
    // One raycast serves all three buttons, since they share the position.
    RaycastResult hit = HitAt(position);
    for (int button = 0; button < 3; ++button) {
        PointerInput input{-1 - button,
                           static_cast<PointerEventData::InputButton>(button),
                           position,
                           raw.down[static_cast<int>(MouseButtonKey(button))],
                           raw.up[static_cast<int>(MouseButtonKey(button))],
                           button == 0,
                           false};
        Process(input, hit);
    }
    PointerEventData& left = pointers.at(-1).data;
    // Process zeroes scrollDelta, so the wheel is stored only after the loop and sent with the
    // left button's data.
    left.scrollDelta = raw.mouseScrollDelta;
    if (left.IsScrolling())
        ExecuteEvents::ExecuteHierarchy(hit.gameObject.get(), left, EventTriggerType::Scroll);
}

void EventSystem::ProcessTouches() {
    for (const Touch& touch : InputSystem::Get().State().touches) {
        // A cancelled touch takes the same release path as an ended one.
        bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        PointerInput input{touch.fingerId,
                           PointerEventData::InputButton::Left,
                           touch.position,
                           touch.phase == TouchPhase::Began,
                           ended,
                           false,
                           true};
        Process(input, HitAt(touch.position));
    }
}

void EventSystem::Process(const PointerInput& input, const RaycastResult& hit) {
    PointerState& state = StateFor(input.pointerId, input.position);
    PointerEventData& data = state.data;
    data.button = input.button;
    // The delta must be taken before the stored position is overwritten, or it would be zero on
    // every frame.
    data.delta = input.position - data.position;
    data.position = input.position;
    data.scrollDelta = Vector2::zero();
    data.pointerCurrentRaycast = hit;
    GameObject* target = hit.gameObject.get();

    if (input.hovers)
        HandleEnterExit(data, target);
    // The input snapshot spreads a press and its release over two frames, so
    // both in one frame mean the earlier press went up before this one.
    const bool releaseFirst = input.pressed && input.released;
    // With both flags set, the old press is ended here, if there is one, and the new one stays
    // down until a release in a later frame. The check further down keeps that new press from
    // being ended at once.
    if (releaseFirst)
        EndPress(state, input, target);
    if (input.pressed) {
        // A touch does not hover, so its enter events go out here, ahead of the down event, and
        // EndPress sends the exits.
        if (input.isTouch)
            HandleEnterExit(data, target);
        Press(data, target);
        state.down = true;
    } else if (state.down) {
        Drag(data);
    }
    if (input.released && !releaseFirst)
        EndPress(state, input, target);
}

void EventSystem::EndPress(PointerState& state, const PointerInput& input, GameObject* target) {
    if (!state.down)
        return;
    state.down = false;
    Release(state.data, target);
    if (input.isTouch)
        HandleEnterExit(state.data, nullptr);
}

// Sends exits from the old target upwards, then enters from the new one upwards, both stopping
// below the common ancestor. Going from button A to button B in one panel, A exits and B enters
// while the panel hears nothing. A null target exits everything hovered.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newTarget) {
    if (!newTarget || !data.pointerEnter) {
        std::vector<Ref<GameObject>> leaving = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<GameObject>& object : leaving)
            ExecuteEvents::Execute(object.get(), data, EventTriggerType::PointerExit);
        if (!newTarget) {
            data.pointerEnter.reset();
            return;
        }
    }
    if (data.pointerEnter.get() == newTarget)
        return;
    GameObject* common = CommonRoot(data.pointerEnter.get(), newTarget);
    if (GameObject* old = data.pointerEnter.get()) {
        // The chain is gathered before any handler is called, so a handler that reparents objects
        // does not alter the walk.
        std::vector<Ref<GameObject>> leaving;
        for (Transform* t = old->transform(); t && t->gameObject() != common; t = t->parent())
            leaving.emplace_back(t->gameObject());
        for (const Ref<GameObject>& object : leaving) {
            std::erase(data.hovered, object);
            ExecuteEvents::Execute(object.get(), data, EventTriggerType::PointerExit);
        }
    }
    data.pointerEnter = newTarget;
    std::vector<Ref<GameObject>> entering;
    for (Transform* t = newTarget->transform(); t && t->gameObject() != common; t = t->parent())
        entering.emplace_back(t->gameObject());
    for (const Ref<GameObject>& object : entering) {
        data.hovered.push_back(object);
        ExecuteEvents::Execute(object.get(), data, EventTriggerType::PointerEnter);
    }
}

void EventSystem::Press(PointerEventData& data, GameObject* target) {
    Ref<GameObject> targetRef(target);
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    // Set before the initialize-potential-drag event below, so a handler of that event can clear
    // it and have the drag begin on the first move.
    data.useDragThreshold = true;
    data.used = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // A press elsewhere than the selected object deselects it.
    if (ExecuteEvents::GetEventHandler(target, EventTriggerType::Select) != selected.get())
        SetSelectedGameObject(nullptr, data);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(targetRef.get(), data, EventTriggerType::PointerDown);
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler(targetRef.get(), EventTriggerType::PointerClick);

    float now = Time::unscaledTime();
    // The time runs from the previous press, not the first of the series: presses on one object at
    // 1.0, 1.2 and 1.6 seconds count 1, 2 and 1, as the last gap of 0.4 is too long.
    if (pressed && pressed == data.lastPress.get() && now - data.clickTime < MULTI_CLICK_SECONDS)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.lastPress = pressed;
    data.rawPointerPress = targetRef;
    data.pointerDrag = ExecuteEvents::GetEventHandler(targetRef.get(), EventTriggerType::Drag);
    if (data.pointerDrag)
        ExecuteEvents::Execute(data.pointerDrag.get(), data, EventTriggerType::InitializePotentialDrag);
}

void EventSystem::Drag(PointerEventData& data) {
    if (!data.pointerDrag || !data.IsPointerMoving())
        return;
    if (!data.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a root. With a threshold of 10, a move of (6, 7) gives 85, under
        // 100, and waits; (6, 8) gives exactly 100 and starts the drag.
        if (data.useDragThreshold && (data.pressPosition - data.position).sqrMagnitude() < threshold * threshold)
            return;
        // The begin event goes out while dragging is still false; the first drag event follows in
        // the same call.
        ExecuteEvents::Execute(data.pointerDrag.get(), data, EventTriggerType::BeginDrag);
        data.dragging = true;
    }
    // A drag handler other than the pressed object takes the press over.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute(data.pointerPress.get(), data, EventTriggerType::PointerUp);
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
    }
    ExecuteEvents::Execute(data.pointerDrag.get(), data, EventTriggerType::Drag);
}

void EventSystem::Release(PointerEventData& data, GameObject* target) {
    Ref<GameObject> targetRef(target);
    ExecuteEvents::Execute(data.pointerPress.get(), data, EventTriggerType::PointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler(targetRef.get(), EventTriggerType::PointerClick);
    // A click needs the press to have landed on the very object that handles clicks at the release
    // point. When the pressed object is also the drag handler it keeps its press, so a drag
    // released over it still clicks.
    if (data.pointerPress && data.pointerPress.get() == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(data.pointerPress.get(), data, EventTriggerType::PointerClick);
    data.eligibleForClick = false;
    data.pointerPress.reset();
    data.rawPointerPress.reset();
    // The end event is sent only if a drag began, and before the flag and the drag object are
    // cleared, so the handler can still read both.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute(data.pointerDrag.get(), data, EventTriggerType::EndDrag);
    data.dragging = false;
    data.pointerDrag.reset();
}

} // namespace engine
