/*
 * Turns raw input events into one fixed snapshot per frame, plus smoothed axis values. BeginFrame
 * gathers events, ages the old snapshot, applies the events in order, and then refreshes the
 * game's view and the axes. A release or move that arrives in the same frame as its press is
 * carried to the next frame, so the game can see every stage of a quick tap. Touches can drive the
 * mouse and the mouse can act as a touch, depending on flags. While a full-screen overlay is open,
 * a filtered copy of the snapshot hides input from the game.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::vector<InputAxis> DefaultAxes() {
    auto keys = [](const char* name, KeyCode neg, KeyCode pos, KeyCode altNeg, KeyCode altPos) {
        InputAxis axis;
        axis.name = name;
        axis.negativeKey = neg;
        axis.positiveKey = pos;
        axis.altNegativeKey = altNeg;
        axis.altPositiveKey = altPos;
        return axis;
    };
    // With a rate of 1000 per second, a frame of 1 ms or longer covers the whole way from 0 to 1,
    // so a button axis switches without visible smoothing.
    auto button = [&](const char* name, KeyCode pos, KeyCode altPos) {
        InputAxis axis = keys(name, KeyCode::None, pos, KeyCode::None, altPos);
        axis.gravity = 1000.0f;
        axis.sensitivity = 1000.0f;
        axis.snap = false;
        return axis;
    };
    // Here sensitivity is a plain scale: a 30 pixel move reads as 3.0.
    auto mouse = [](const char* name, InputAxisType type) {
        InputAxis axis;
        axis.name = name;
        axis.type = type;
        axis.sensitivity = 0.1f;
        return axis;
    };
    // A name may appear more than once, and lookups combine its entries. Submit uses two entries
    // because one entry has room for only two positive keys.
    return {keys("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D),
            keys("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W),
            button("Fire1", KeyCode::LeftControl, KeyCode::Mouse0),
            button("Fire2", KeyCode::LeftAlt, KeyCode::Mouse1),
            button("Fire3", KeyCode::LeftShift, KeyCode::Mouse2),
            button("Jump", KeyCode::Space, KeyCode::None),
            mouse("Mouse X", InputAxisType::MouseX),
            mouse("Mouse Y", InputAxisType::MouseY),
            mouse("Mouse ScrollWheel", InputAxisType::ScrollWheel),
            button("Submit", KeyCode::Return, KeyCode::KeypadEnter),
            button("Submit", KeyCode::Space, KeyCode::None),
            button("Cancel", KeyCode::Escape, KeyCode::None)};
}

bool IsTouchEvent(InputEventKind kind) {
    return kind == InputEventKind::TouchDown || kind == InputEventKind::TouchMove || kind == InputEventKind::TouchUp ||
           kind == InputEventKind::TouchCancel;
}

int Index(KeyCode key) {
    return static_cast<int>(key);
}

} // namespace

// axisValues runs parallel to axes, one value per entry at the same index. It is sized from axes,
// so axes must be declared before it in the class.
InputSystem::InputSystem() : axes(DefaultAxes()), axisValues(axes.size(), 0.0f) {}
InputSystem::~InputSystem() = default;

InputSystem& InputSystem::Get() {
    return Engine::Current().System<InputSystem>();
}

// Takes ownership. The returned reference points at the source itself, not at the list slot, so it
// survives later additions and ends with RemoveSource.
InputSource& InputSystem::AddSource(std::unique_ptr<InputSource> source) {
    sources.push_back(std::move(source));
    return *sources.back();
}

// Matches by address and destroys the source; a pointer that was never added removes nothing.
void InputSystem::RemoveSource(const InputSource* source) {
    std::erase_if(sources, [source](const auto& s) { return s.get() == source; });
}

// Stores a copy that waits for the next BeginFrame; the snapshot does not change now.
void InputSystem::Queue(const InputEvent& event) {
    queued.push_back(event);
}

void InputSystem::BeginFrame() {
    std::vector<InputEvent> batch;
    // Carried events go first because they are older than anything queued or polled; otherwise a
    // new press could overtake the release that should precede it.
    batch.swap(carried);
    batch.insert(batch.end(), queued.begin(), queued.end());
    // Cleared before polling, so an event queued by a source during its Poll stays for the next
    // frame.
    queued.clear();
    for (auto& source : sources)
        source->Poll(batch);

    // Must run before the events are applied, since it wipes the per-frame edges and deltas that
    // they fill in.
    AgePreviousFrame();
    std::vector<InputEvent> carry;
    for (const InputEvent& event : batch)
        Apply(event, carry);
    // Events put off during the loop are collected separately, so they are not applied again in
    // this frame.
    carried = std::move(carry);

    state.touches.clear();
    for (const Pointer& p : pointers)
        state.touches.push_back(p.touch);
    // Computed after all events, from the final key arrays; mouse buttons are in those arrays and
    // count too.
    state.anyKey = std::any_of(state.held.begin(), state.held.end(), [](bool b) { return b; });
    state.anyKeyDown = std::any_of(state.down.begin(), state.down.end(), [](bool b) { return b; });
    RefreshGameView();
    // Runs last because the axes read this frame's keys and mouse deltas through GameState().
    UpdateAxes();
}

// Overlays nest by count: only the first to open pauses the application, and only the last to
// close resumes it. The view is refreshed at once, without waiting for the next frame, and before
// the pause notice goes out.
void InputSystem::OpenFullScreenOverlay() {
    if (overlays++ > 0)
        return;
    RefreshGameView();
    if (Engine::Exists())
        Engine::Current().SendApplicationPause(true);
}

// An unmatched close is logged and ignored, which keeps the count from going negative.
void InputSystem::CloseFullScreenOverlay() {
    if (overlays == 0) {
        LogWarning("Input: a full-screen overlay closed that was not open");
        return;
    }
    if (--overlays > 0)
        return;
    RefreshGameView();
    if (Engine::Exists())
        Engine::Current().SendApplicationPause(false);
}

// Builds gameView, a copy of state without the input that belongs to an overlay. Keys and fingers
// active while covered are marked as held back and stay hidden after the overlay closes, so the
// game does not receive the tail of a press it never saw begin. It runs each frame and whenever
// the first overlay opens or the last one closes.
void InputSystem::RefreshGameView() {
    const bool covered = overlays > 0;
    for (const Touch& t : state.touches)
        if (covered)
            heldBackFingers.insert(t.fingerId);
        else if (t.phase == TouchPhase::Began)
            heldBackFingers.erase(t.fingerId); // a new finger reusing the id
    // A mark goes once its finger has left the touch list, so a later finger with the same small
    // id is not hidden.
    std::erase_if(heldBackFingers, [this](int id) {
        return std::none_of(state.touches.begin(), state.touches.end(),
                            [id](const Touch& t) { return t.fingerId == id; });
    });
    bool anyKeyHeldBack = false;
    for (int k = 0; k < KEY_CODE_COUNT; ++k) {
        // After uncovering, a mark is lifted by a new press, or by a frame in which the key is
        // neither held nor just released. The release frame itself has up set, so the key stays
        // hidden there and the game gets no stray key-up.
        if (covered && (state.held[k] || state.down[k] || state.up[k]))
            heldBackKeys[k] = true;
        else if (!covered && heldBackKeys[k] && (state.down[k] || (!state.held[k] && !state.up[k])))
            heldBackKeys[k] = false;
        anyKeyHeldBack = anyKeyHeldBack || heldBackKeys[k];
    }
    heldBack = covered || anyKeyHeldBack || !heldBackFingers.empty();
    // With nothing held back the copy is skipped, so gameView may be stale and must not be read
    // while heldBack is false.
    if (!heldBack)
        return;
    gameView = state;
    std::erase_if(gameView.touches, [this](const Touch& t) { return heldBackFingers.count(t.fingerId) > 0; });
    for (int k = 0; k < KEY_CODE_COUNT; ++k)
        if (heldBackKeys[k])
            gameView.held[k] = gameView.down[k] = gameView.up[k] = false;
    // Movement, scroll and text carry no key or finger to filter by, so they are blanked only
    // while covered.
    if (covered) {
        gameView.mouseDelta = Vector2::zero();
        gameView.mouseScrollDelta = Vector2::zero();
        gameView.inputString.clear();
    }
    // Recomputed because the copied flags may refer to keys that were just hidden.
    gameView.anyKey = std::any_of(gameView.held.begin(), gameView.held.end(), [](bool b) { return b; });
    gameView.anyKeyDown = std::any_of(gameView.down.begin(), gameView.down.end(), [](bool b) { return b; });
}

// Starts a new frame: held keys, the mouse position and live fingers persist, while edges, deltas
// and text are cleared. Fingers that ended stayed listed for one frame so their last phase could
// be read, and are dropped now.
void InputSystem::AgePreviousFrame() {
    std::erase_if(pointers, [](const Pointer& p) { return p.ending; });
    const float dt = Engine::Exists() ? Engine::Current().TimeData().unscaledDeltaTime : 0.0f;
    for (Pointer& p : pointers) {
        // A finger without events this frame remains Stationary; a move or an end overwrites this.
        p.touch.phase = TouchPhase::Stationary;
        p.touch.deltaPosition = Vector2::zero();
        p.touch.deltaTime = dt;
    }
    state.down.fill(false);
    state.up.fill(false);
    state.mouseScrollDelta = Vector2::zero();
    state.mouseDelta = Vector2::zero();
    state.inputString.clear();
    // These four sets drive the one-stage-per-frame rule and are valid for a single frame:
    // PressedNow holds what went down in it, Waiting holds what already has an event carried over.
    pointersPressedNow.clear();
    pointersWaiting.clear();
    keysPressedNow.clear();
    keysWaiting.clear();
}

void InputSystem::Apply(const InputEvent& event, std::vector<InputEvent>& carry) {
    switch (event.kind) {
    case InputEventKind::TouchDown:
    case InputEventKind::TouchMove:
    case InputEventKind::TouchUp:
    case InputEventKind::TouchCancel:
        ApplyTouch(event, carry);
        break;
    case InputEventKind::MouseMove:
        // The delta is taken before the position is overwritten, so several moves add up: x from
        // 100 to 110 to 130 gives 30.
        state.mouseDelta += event.position - Vector2(state.mousePosition);
        state.mousePosition = Vector3(event.position.x, event.position.y, 0.0f);
        // The mouse only moves a touch while its button has one down; hovering creates none.
        if (mouseIsTouch && FindPointer(MOUSE_POINTER))
            MovePointer(MOUSE_POINTER, event.position, carry);
        break;
    case InputEventKind::MouseDown:
    case InputEventKind::MouseUp: {
        const KeyCode key = MouseButtonKey(event.button);
        if (key == KeyCode::None)
            break;
        ApplyKey(event, key, event.kind == InputEventKind::MouseDown, carry);
        break;
    }
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp:
        if (event.key == KeyCode::None || Index(event.key) >= KEY_CODE_COUNT)
            break;
        ApplyKey(event, event.key, event.kind == InputEventKind::KeyDown, carry);
        break;
    case InputEventKind::Scroll:
        state.mouseScrollDelta += event.delta;
        break;
    case InputEventKind::Text:
        state.inputString += event.text;
        break;
    case InputEventKind::ScreenSize:
        // A size below one pixel is refused, and the previous size stays in force.
        if (event.size.x < 1.0f || event.size.y < 1.0f) {
            LogWarning(Str("Input: ignored a screen size of ", event.size.x, "x", event.size.y));
            break;
        }
        state.screenWidth = static_cast<int>(event.size.x);
        state.screenHeight = static_cast<int>(event.size.y);
        // Until the platform reports a safe area, it follows the whole screen; after that, size
        // changes leave it alone.
        if (!state.safeAreaSet)
            state.safeArea = Rect(0, 0, static_cast<float>(state.screenWidth), static_cast<float>(state.screenHeight));
        break;
    case InputEventKind::ScreenDpi:
        state.dpi = event.value > 0.0f ? event.value : 0.0f;
        break;
    case InputEventKind::SafeArea:
        state.safeArea = event.rect;
        state.safeAreaSet = true;
        break;
    case InputEventKind::FocusLost:
        LetGoOfEverything();
        break;
    }
}

// Applies a press or release for keyboard keys and mouse buttons alike. Down, up, down of one key
// in a single batch becomes a press in this frame, with the other two events carried; the next
// frame then sets both up and down and leaves the key held.
void InputSystem::ApplyKey(const InputEvent& event, KeyCode key, bool press, std::vector<InputEvent>& carry) {
    const int k = Index(key);
    // Once one event of a key is carried, its later ones must follow, or they would be applied out
    // of order.
    if (keysWaiting.count(k)) {
        carry.push_back(event);
        return;
    }
    const bool isMouse = event.kind == InputEventKind::MouseDown || event.kind == InputEventKind::MouseUp;
    if (press) {
        if (state.held[k])
            return; // key repeat
        if (isMouse) {
            state.mouseDelta += event.position - Vector2(state.mousePosition);
            state.mousePosition = Vector3(event.position.x, event.position.y, 0.0f);
        }
        PressKey(key);
        if (key == KeyCode::Backspace)
            state.inputString += '\b';
        if (key == KeyCode::Return || key == KeyCode::KeypadEnter)
            state.inputString += '\n';
        if (isMouse && event.button == 0 && mouseIsTouch)
            BeginPointer(MOUSE_POINTER, event.position, true, carry);
        return;
    }
    // Releasing now would clear held in the frame of the press, and a query for a held key would
    // miss a fast tap.
    if (keysPressedNow.count(k)) {
        keysWaiting.insert(k);
        carry.push_back(event);
        return;
    }
    // A release without a matching hold, for example after focus loss let the key go, produces no
    // up edge.
    if (!state.held[k])
        return;
    ReleaseKey(key);
    if (isMouse && event.button == 0 && mouseIsTouch)
        EndPointer(MOUSE_POINTER, event.position, false, carry);
}

void InputSystem::ApplyTouch(const InputEvent& event, std::vector<InputEvent>& carry) {
    const std::int64_t id = event.pointerId;
    // Keeps one finger's events in order, as ApplyKey does for keys.
    if (pointersWaiting.count(id)) {
        carry.push_back(event);
        return;
    }
    auto ignored = std::find(ignoredPointers.begin(), ignoredPointers.end(), id);
    // A refused finger is swallowed until it lifts or is cancelled; its platform id can then begin
    // a new touch.
    if (ignored != ignoredPointers.end()) {
        if (event.kind == InputEventKind::TouchUp || event.kind == InputEventKind::TouchCancel)
            ignoredPointers.erase(ignored);
        return;
    }
    switch (event.kind) {
    case InputEventKind::TouchDown:
        BeginPointer(id, event.position, false, carry);
        break;
    case InputEventKind::TouchMove:
        MovePointer(id, event.position, carry);
        break;
    case InputEventKind::TouchUp:
        EndPointer(id, event.position, false, carry);
        break;
    default:
        EndPointer(id, event.position, true, carry);
        break;
    }
}

// Starts tracking a finger, or the mouse posing as one, and may make it drive the mouse. A second
// press for an id that is still down is ignored.
void InputSystem::BeginPointer(std::int64_t pointerId, Vector2 position, bool fromMouse,
                               std::vector<InputEvent>& carry) {
    if (FindPointer(pointerId))
        return;
    if (std::find(ignoredPointers.begin(), ignoredPointers.end(), pointerId) != ignoredPointers.end())
        return;
    const bool othersDown = std::any_of(pointers.begin(), pointers.end(), [](const Pointer& p) { return !p.ending; });
    // With multi-touch off, a finger that is ending no longer blocks a new one, but ending fingers
    // do count towards MAX_POINTERS, as they still occupy the list.
    if ((!multiTouchEnabled && othersDown) || static_cast<int>(pointers.size()) >= MAX_POINTERS) {
        if (static_cast<int>(pointers.size()) >= MAX_POINTERS)
            LogWarning("Input: too many fingers at once; ignoring one");
        ignoredPointers.push_back(pointerId);
        return;
    }
    const double now = Engine::Exists() ? Engine::Current().TimeData().realtimeSinceStartup : 0.0;
    Pointer p;
    p.pointerId = pointerId;
    p.fromMouse = fromMouse;
    p.touch.fingerId = FreeFingerId();
    p.touch.position = position;
    p.touch.rawPosition = position;
    p.touch.phase = TouchPhase::Began;
    // The gap runs from the end of the previous touch to the start of this one, so how long that
    // touch lasted does not matter. A second quick touch nearby gets tapCount 2, a third 3; too
    // late or too far starts again at 1.
    const bool quickRepeat = lastTap.time >= 0.0 && now - lastTap.time <= multiTapSeconds &&
                             Vector2::Distance(position, lastTap.position) <= multiTapPixels;
    p.touch.tapCount = quickRepeat ? lastTap.count + 1 : 1;
    pointers.push_back(p);
    pointersPressedNow.insert(pointerId);

    // Only one real finger at a time acts as the mouse, and not while Mouse0 is already held.
    // Touches made from the mouse are excluded, since their button press is already recorded.
    if (!fromMouse && touchIsMouse && primaryPointer < 0 && !state.held[Index(KeyCode::Mouse0)]) {
        primaryPointer = pointerId;
        state.mouseDelta += position - Vector2(state.mousePosition);
        state.mousePosition = Vector3(position.x, position.y, 0.0f);
        PressKey(KeyCode::Mouse0);
    }
}

void InputSystem::MovePointer(std::int64_t pointerId, Vector2 position, std::vector<InputEvent>& carry) {
    Pointer* p = FindPointer(pointerId);
    if (!p || p->ending)
        return;
    // Moving the finger now would replace Began with Moved, hiding the start of the touch. The
    // event is rebuilt as a TouchMove even when it came from the mouse, because the mouse position
    // has already been updated and must not be applied twice.
    if (pointersPressedNow.count(pointerId)) {
        InputEvent later;
        later.kind = InputEventKind::TouchMove;
        later.pointerId = pointerId;
        later.position = position;
        pointersWaiting.insert(pointerId);
        carry.push_back(later);
        return;
    }
    if (position != p->touch.position) {
        // Moves within a frame accumulate: x from 10 to 14 to 20 leaves a delta of 10.
        p->touch.deltaPosition += position - p->touch.position;
        p->touch.position = position;
        p->touch.phase = TouchPhase::Moved;
    }
    // Further fingers leave the mouse alone; only the primary one drags it.
    if (pointerId == primaryPointer) {
        state.mouseDelta += position - Vector2(state.mousePosition);
        state.mousePosition = Vector3(position.x, position.y, 0.0f);
    }
}

void InputSystem::EndPointer(std::int64_t pointerId, Vector2 position, bool cancelled, std::vector<InputEvent>& carry) {
    Pointer* p = FindPointer(pointerId);
    if (!p || p->ending)
        return;
    // A touch that lands and lifts in one batch reads Began in this frame and Ended or Canceled in
    // the next.
    if (pointersPressedNow.count(pointerId)) {
        InputEvent later;
        later.kind = cancelled ? InputEventKind::TouchCancel : InputEventKind::TouchUp;
        later.pointerId = pointerId;
        later.position = position;
        pointersWaiting.insert(pointerId);
        carry.push_back(later);
        return;
    }
    // The lift may report a new position, so a touch in phase Ended can still have a non-zero
    // delta. A cancel carries no position, and the last known one is kept.
    if (!cancelled && position != p->touch.position) {
        p->touch.deltaPosition += position - p->touch.position;
        p->touch.position = position;
    }
    p->touch.phase = cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
    // The entry stays for the rest of the frame, but FindPointer skips it, so the same platform id
    // can begin again at once.
    p->ending = true;
    // A cancelled touch is not recorded, so it neither extends nor restarts a tap series.
    if (!cancelled) {
        lastTap.position = p->touch.position;
        lastTap.time = Engine::Exists() ? Engine::Current().TimeData().realtimeSinceStartup : 0.0;
        lastTap.count = p->touch.tapCount;
    }
    // The finger that pressed Mouse0 must also release it, even when cancelled, or the button
    // would stay held. Clearing primaryPointer lets the next finger that lands take over the
    // mouse.
    if (pointerId == primaryPointer) {
        primaryPointer = -1;
        if (!cancelled) {
            state.mouseDelta += p->touch.position - Vector2(state.mousePosition);
            state.mousePosition = Vector3(p->touch.position.x, p->touch.position.y, 0.0f);
        }
        ReleaseKey(KeyCode::Mouse0);
    }
}

// Records the press for the whole frame in keysPressedNow, which is what makes ApplyKey put off a
// release.
void InputSystem::PressKey(KeyCode key) {
    const int k = Index(key);
    state.held[k] = true;
    state.down[k] = true;
    keysPressedNow.insert(k);
}

void InputSystem::ReleaseKey(KeyCode key) {
    const int k = Index(key);
    if (!state.held[k])
        return;
    state.held[k] = false;
    state.up[k] = true;
}

// Ends all keys and fingers at once, skipping the usual one-frame delay. A key pressed earlier in
// the same batch therefore shows both down and up, and fingers end as Canceled, so they do not
// count as taps.
void InputSystem::LetGoOfEverything() {
    for (int k = 0; k < KEY_CODE_COUNT; ++k)
        if (state.held[k]) {
            state.held[k] = false;
            state.up[k] = true;
        }
    for (Pointer& p : pointers)
        if (!p.ending) {
            p.touch.phase = TouchPhase::Canceled;
            p.ending = true;
        }
    primaryPointer = -1;
    ignoredPointers.clear();
    // Releases still waiting for their frame have nothing left to release.
    std::erase_if(carried, [](const InputEvent& e) {
        return IsTouchEvent(e.kind) || e.kind == InputEventKind::MouseUp || e.kind == InputEventKind::KeyUp;
    });
}

// The finger that is still down: an ended one may share its platform id
// with a new press in the same frame.
InputSystem::Pointer* InputSystem::FindPointer(std::int64_t pointerId) {
    for (Pointer& p : pointers)
        if (p.pointerId == pointerId && !p.ending)
            return &p;
    return nullptr;
}

// Gives the smallest unused id: with 0 and 2 taken, the answer is 1. An ending finger keeps its id
// until the next frame, so no two entries in one snapshot share one.
int InputSystem::FreeFingerId() const {
    for (int id = 0;; ++id) {
        const bool used =
            std::any_of(pointers.begin(), pointers.end(), [id](const Pointer& p) { return p.touch.fingerId == id; });
        if (!used)
            return id;
    }
}

// ---- Axes and named buttons -------------------------------------------------

void InputSystem::DefineAxis(const InputAxis& axis) {
    // Replaces the first entry of that name, or appends a new one. Redefining Submit, for
    // instance, overwrites its Return entry and removes its Space entry. Both lists change
    // together to keep their indices matched.
    for (std::size_t i = 0; i < axes.size(); ++i)
        if (axes[i].name == axis.name) {
            axes[i] = axis;
            axisValues[i] = 0.0f;
            // Later entries of the same name go; the new definition is the whole entry.
            for (std::size_t j = axes.size(); j-- > i + 1;)
                if (axes[j].name == axis.name) {
                    axes.erase(axes.begin() + static_cast<std::ptrdiff_t>(j));
                    axisValues.erase(axisValues.begin() + static_cast<std::ptrdiff_t>(j));
                }
            return;
        }
    axes.push_back(axis);
    axisValues.push_back(0.0f);
}

// The unsmoothed value of one entry. Opposite keys held together cancel to 0, and the two positive
// keys do not add up beyond 1.
float InputSystem::RawValue(const InputAxis& axis) const {
    float value = 0.0f;
    switch (axis.type) {
    case InputAxisType::Keys: {
        const InputState& view = GameState();
        auto held = [&view](KeyCode k) { return k != KeyCode::None && view.held[Index(k)]; };
        if (held(axis.positiveKey) || held(axis.altPositiveKey))
            value += 1.0f;
        if (held(axis.negativeKey) || held(axis.altNegativeKey))
            value -= 1.0f;
        break;
    }
    case InputAxisType::MouseX:
        value = GameState().mouseDelta.x * axis.sensitivity;
        break;
    case InputAxisType::MouseY:
        value = GameState().mouseDelta.y * axis.sensitivity;
        break;
    case InputAxisType::ScrollWheel:
        value = GameState().mouseScrollDelta.y * axis.sensitivity;
        break;
    }
    return axis.invert ? -value : value;
}

// Moves key axes towards -1, 0 or 1 by a limited step. With the default rate of 3 and a 0.02 s
// frame the step is 0.06, so 0 reaches 1 in 17 frames.
void InputSystem::UpdateAxes() {
    const float dt = Engine::Exists() ? Engine::Current().TimeData().unscaledDeltaTime : 0.0f;
    for (std::size_t i = 0; i < axes.size(); ++i) {
        const InputAxis& axis = axes[i];
        float& value = axisValues[i];
        const float target = RawValue(axis);
        // Mouse and scroll values are already per-frame amounts, so they are taken as they are,
        // without smoothing.
        if (axis.type != InputAxisType::Keys) {
            value = target;
            continue;
        }
        // Opposite signs mean the direction was reversed: from 0.5 with the negative key pressed,
        // the value drops to 0 and then steps to -0.06 in the same frame.
        if (axis.snap && target != 0.0f && value * target < 0.0f)
            value = 0.0f;
        const float rate = target == 0.0f ? axis.gravity : axis.sensitivity;
        const float step = rate * dt;
        // Landing exactly on the target avoids overshooting and swinging around it.
        if (std::fabs(target - value) <= step)
            value = target;
        else
            value += target > value ? step : -step;
    }
}

// Logs each unknown name once, because games tend to ask for the same axis every frame.
bool InputSystem::HasAxis(const std::string& name) {
    for (const InputAxis& axis : axes)
        if (axis.name == name)
            return true;
    if (reportedUnknown.insert(name).second)
        LogError("Input: axis '" + name + "' is not set up");
    return false;
}

// Among entries that share the name, the value farthest from 0 wins: 0.2 and -0.7 give -0.7. An
// open overlay forces 0 immediately, as axisValues are only recomputed in BeginFrame.
float InputSystem::GetAxis(const std::string& name) {
    if (!HasAxis(name) || overlays > 0)
        return 0.0f;
    float best = 0.0f;
    for (std::size_t i = 0; i < axes.size(); ++i)
        if (axes[i].name == name && std::fabs(axisValues[i]) > std::fabs(best))
            best = axisValues[i];
    return best;
}

float InputSystem::GetAxisRaw(const std::string& name) {
    if (!HasAxis(name))
        return 0.0f;
    float best = 0.0f;
    for (const InputAxis& axis : axes)
        if (axis.name == name) {
            float raw = RawValue(axis);
            // Reduces key axes to their sign; mouse and scroll axes keep their scaled amount.
            if (axis.type == InputAxisType::Keys)
                raw = raw > 0.0f ? 1.0f : (raw < 0.0f ? -1.0f : 0.0f);
            if (std::fabs(raw) > std::fabs(best))
                best = raw;
        }
    return best;
}

// True if any entry of that name has a positive key set in the given array. Negative keys do not
// count, and mouse or scroll entries cannot act as buttons.
bool InputSystem::ButtonState(const std::string& name, const std::array<bool, KEY_CODE_COUNT>& keys) {
    if (!HasAxis(name))
        return false;
    for (const InputAxis& axis : axes) {
        if (axis.name != name || axis.type != InputAxisType::Keys)
            continue;
        for (KeyCode k : {axis.positiveKey, axis.altPositiveKey})
            if (k != KeyCode::None && keys[Index(k)])
                return true;
    }
    return false;
}

bool InputSystem::GetButton(const std::string& name) {
    return ButtonState(name, GameState().held);
}
bool InputSystem::GetButtonDown(const std::string& name) {
    return ButtonState(name, GameState().down);
}
bool InputSystem::GetButtonUp(const std::string& name) {
    return ButtonState(name, GameState().up);
}

// ---- Screen requests --------------------------------------------------------

void InputSystem::RequestResolution(int width, int height, bool fullScreen) {
    // A refused size leaves any earlier pending request untouched.
    if (width < 1 || height < 1) {
        LogError(Str("Screen: refused a resolution of ", width, "x", height));
        return;
    }
    resolutionRequest = {width, height, fullScreen, true};
}

// Changes only the mode: a pending request keeps its size, otherwise the current screen size is
// used. state.fullScreen is updated right away, before the request is taken.
void InputSystem::RequestFullScreen(bool fullScreen) {
    if (!resolutionRequest.pending)
        resolutionRequest = {state.screenWidth, state.screenHeight, fullScreen, true};
    resolutionRequest.fullScreen = fullScreen;
    state.fullScreen = fullScreen;
}

// Hands over a request once: the copy keeps its pending flag, while the stored one is cleared, so
// the next call returns pending as false.
InputSystem::ResolutionRequest InputSystem::TakeResolutionRequest() {
    ResolutionRequest taken = resolutionRequest;
    resolutionRequest.pending = false;
    return taken;
}

} // namespace engine
