#pragma once
// Turns a touch controller's swipe into a drag: it starts on the first swipe
// report and lasts until the button goes up (release or cancel), even when
// the finger comes back near its start.
#include "framework/input/Button.h"
#include "framework/input/TouchButtonController.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace UniButton {

class DraggingHandle : public engine::Behaviour {
public:
    engine::Event<DraggingHandle*> onStartDragging;
    engine::Event<DraggingHandle*> onStopDragging;
    engine::Ref<Button> button;
    engine::Ref<TouchButtonController> touchButtonController;

    bool IsDragging() const { return dragging; }
    float DraggingDistance() const;
    engine::Vector2 DraggingMovement() const;
    engine::Vector2 DraggingPosition() const;
    engine::Vector2 DraggingStartPosition() const;
    // Runs one controller update with a zero swipe distance, so a touch in
    // progress starts the drag at once.
    void ForceDraggingStart();
    // The controller takes that finger or mouse button and the drag starts.
    void GiveToTouch(int touchIndex);

    void Start() override;
    void OnDestroy() override;

private:
    void OnSwipe(bool swiping);
    void OnUp();
    void StartDragging();
    void StopDragging();

    bool dragging = false;
    engine::Subscription swipeToken;
    engine::Subscription upToken;
};

} // namespace UniButton
