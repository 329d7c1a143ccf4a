/*
 * Tracks one drag with the dragging flag: a swipe report from the touch controller sets it and the
 * button's onUp clears it, each change raising its event once. The position and distance readers
 * pass on the controller's live values and give zero without a controller. Both subscriptions are
 * made in Start and dropped in OnDestroy.
 */
#include "framework/input/DraggingHandle.h"

namespace UniButton {

float DraggingHandle::DraggingDistance() const {
    const TouchButtonController* controller = touchButtonController.get();
    return controller ? controller->TouchDistanceFromStart() : 0.0f;
}

engine::Vector2 DraggingHandle::DraggingMovement() const {
    const TouchButtonController* controller = touchButtonController.get();
    if (!controller)
        return {};
    const engine::Vector3 movement = controller->TouchMovementFromStart();
    return {movement.x, movement.y};
}

engine::Vector2 DraggingHandle::DraggingPosition() const {
    const TouchButtonController* controller = touchButtonController.get();
    return controller ? controller->CurrentTouchPosition() : engine::Vector2();
}

engine::Vector2 DraggingHandle::DraggingStartPosition() const {
    const TouchButtonController* controller = touchButtonController.get();
    return controller ? controller->StartTouchPosition() : engine::Vector2();
}

void DraggingHandle::Start() {
    if (TouchButtonController* controller = touchButtonController.get())
        swipeToken = controller->onSwipe.Subscribe([this](bool swiping) { OnSwipe(swiping); });
    if (Button* own = button.get())
        upToken = own->onUp.Subscribe([this] { OnUp(); });
    // A swipe under way before Start was reported too early for the subscription, so it is checked
    // by hand; the dragging test prevents a second start event.
    if (const TouchButtonController* controller = touchButtonController.get();
        controller && controller->IsSwiping() && !dragging)
        StartDragging();
}

void DraggingHandle::OnDestroy() {
    swipeToken.Reset();
    upToken.Reset();
}

void DraggingHandle::ForceDraggingStart() {
    TouchButtonController* controller = touchButtonController.get();
    if (dragging || !controller)
        return;
    // The zero is written into the controller's own setting, so the saved value must go back after
    // the update, or later touches would keep the zero distance.
    const float minDistance = controller->swipe.minDistance;
    controller->swipe.minDistance = 0.0f;
    controller->UpdateController();
    controller->swipe.minDistance = minDistance;
}

void DraggingHandle::GiveToTouch(int touchIndex) {
    if (TouchButtonController* controller = touchButtonController.get())
        controller->ForceStartTouch(touchIndex, true);
}

void DraggingHandle::OnSwipe(bool swiping) {
    if (swiping && !dragging)
        StartDragging();
}

void DraggingHandle::OnUp() {
    if (dragging)
        StopDragging();
}

void DraggingHandle::StartDragging() {
    // The flag changes before the event is raised, so a listener that asks IsDragging already gets
    // true here, and false in onStopDragging.
    dragging = true;
    onStartDragging.Raise(this);
}

void DraggingHandle::StopDragging() {
    dragging = false;
    onStopDragging.Raise(this);
}

} // namespace UniButton
