#pragma once
// Builds the input snapshot at the start of every frame (phase 1) from the
// events of its sources, oldest first.
//
// Rules:
// - A press and its release inside one frame are seen on two frames: the
//   press (touch Began, button/key down) in this one, the release in the next.
//   Events after a press for the same finger, button or key wait likewise.
// - A touch that ends or is cancelled stays in the list for that frame with
//   phase Ended/Canceled; its finger id is free again from the next frame.
// - Finger ids are the smallest free int, starting at 0.
// - mouseIsTouch (default on, as on the desktop): the left mouse button is
//   also a touch. touchIsMouse (default on, as on a phone): the first finger
//   also drives mouse button 0 and the mouse position.
// - With multi-touch off, a finger that goes down while another is on the
//   screen is ignored until it lifts.
#include "engine/core/EngineSystem.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class InputSystem : public EngineSystem {
public:
    static constexpr int ORDER = -1000;
    // More fingers than this at once are ignored (a misbehaving source).
    static constexpr int MAX_POINTERS = 32;
    // The platform id the left mouse button uses as a touch.
    static constexpr std::int64_t MOUSE_POINTER = -2;
    InputSystem();
    ~InputSystem() override;

    // The input system of the current engine (made on first use).
    static InputSystem& Get();

    int Order() const override { return ORDER; }
    void BeginFrame() override;

    // Sources, polled in the order they were added.
    InputSource& AddSource(std::unique_ptr<InputSource> source);
    void RemoveSource(const InputSource* source);
    // Queues one event for the next snapshot (the platform pump may push
    // directly instead of being a source).
    void Queue(const InputEvent& event);

    // Everything the platform reported (the UI event system reads this).
    const InputState& State() const { return state; }
    // What the game reads through Input: State without what an overlay holds back.
    const InputState& GameState() const { return heldBack ? gameView : state; }

    // A full-screen overlay opens or closes. The first to open holds the
    // game's input and sends the application pause, as a phone does when an
    // ad covers the app; the last to close sends the resume.
    void OpenFullScreenOverlay();
    void CloseFullScreenOverlay();
    bool FullScreenOverlayShown() const { return overlays > 0; }

    bool multiTouchEnabled = true;
    bool mouseIsTouch = true;
    bool touchIsMouse = true;
    // A second tap within this time and distance counts up tapCount.
    float multiTapSeconds = 0.5f;
    float multiTapPixels = 40.0f;

    // The axis table; DefineAxis replaces an entry of the same name. Several
    // entries may share a name (a button held by either).
    void DefineAxis(const InputAxis& axis);
    const std::vector<InputAxis>& Axes() const { return axes; }
    // Unknown names log an error once and answer 0 / false.
    float GetAxis(const std::string& name);
    float GetAxisRaw(const std::string& name);
    bool GetButton(const std::string& name);
    bool GetButtonDown(const std::string& name);
    bool GetButtonUp(const std::string& name);

    // Screen requests from the game, for the platform to honour.
    struct ResolutionRequest {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
        bool pending = false;
    };
    void RequestResolution(int width, int height, bool fullScreen);
    void RequestFullScreen(bool fullScreen);
    // Returns and clears the pending request.
    ResolutionRequest TakeResolutionRequest();

private:
    struct Pointer {
        std::int64_t pointerId;
        Touch touch;
        bool fromMouse = false;
        bool ending = false;
    };
    struct TapMemory {
        Vector2 position;
        double time = -1.0;
        int count = 0;
    };

    void Apply(const InputEvent& event, std::vector<InputEvent>& carry);
    void ApplyTouch(const InputEvent& event, std::vector<InputEvent>& carry);
    void ApplyKey(const InputEvent& event, KeyCode key, bool press, std::vector<InputEvent>& carry);
    void BeginPointer(std::int64_t pointerId, Vector2 position, bool fromMouse, std::vector<InputEvent>& carry);
    void MovePointer(std::int64_t pointerId, Vector2 position, std::vector<InputEvent>& carry);
    void EndPointer(std::int64_t pointerId, Vector2 position, bool cancelled, std::vector<InputEvent>& carry);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void LetGoOfEverything();
    void AgePreviousFrame();
    void UpdateAxes();
    void RefreshGameView();
    Pointer* FindPointer(std::int64_t pointerId);
    int FreeFingerId() const;
    const InputAxis* FirstAxis(const std::string& name);
    bool ButtonState(const std::string& name, const std::array<bool, KEY_CODE_COUNT>& keys);
    float RawValue(const InputAxis& axis) const;
    bool HasAxis(const std::string& name);

    std::vector<std::unique_ptr<InputSource>> sources;
    std::vector<InputEvent> queued;
    std::vector<InputEvent> carried;
    std::vector<Pointer> pointers;
    std::vector<std::int64_t> ignoredPointers;
    std::unordered_set<std::int64_t> pointersPressedNow;
    std::unordered_set<int> keysPressedNow;
    std::unordered_set<std::int64_t> pointersWaiting;
    std::unordered_set<int> keysWaiting;
    std::int64_t primaryPointer = -1;
    TapMemory lastTap;
    InputState state;
    int overlays = 0;
    // Something is held back from the game: an overlay shows, or a finger
    // or key from under one is still down.
    bool heldBack = false;
    std::unordered_set<int> heldBackFingers;
    std::array<bool, KEY_CODE_COUNT> heldBackKeys{};
    InputState gameView;
    Vector2 lastMousePosition;
    std::vector<InputAxis> axes;
    std::vector<float> axisValues;
    std::unordered_set<std::string> reportedUnknown;
    ResolutionRequest resolutionRequest;
};

} // namespace engine
