/*
 * Moves a transform along with a DraggingHandle's drag. The start event records the screen offset
 * between finger and object, and LateUpdate then turns the current finger position, less that
 * offset, back into a world position while the drag lasts.
 */
#include "framework/input/DraggingMover.h"

#include "engine/core/Log.h"

namespace UniButton {

bool DraggingMover::IsDragging() const {
    const DraggingHandle* handle = draggingHandle.get();
    return handle && handle->IsDragging();
}

void DraggingMover::Start() {
    if (!draggingMovementCamera)
        draggingMovementCamera = engine::Camera::main();
    if (DraggingHandle* handle = draggingHandle.get()) {
        startToken = handle->onStartDragging.Subscribe([this](DraggingHandle* h) { OnStartDragging(h); });
        // A drag begun before this Start has already raised its event, so its offset is taken now.
        if (handle->IsDragging())
            OnStartDragging(handle);
    }
}

void DraggingMover::OnDestroy() {
    startToken.Reset();
}

bool DraggingMover::HasCamera() const {
    if (draggingMovementCamera && transformToDrag)
        return true;
    // The flag is static, so all movers together log this once per run.
    static bool logged = false;
    if (!logged) {
        logged = true;
        engine::LogWarning("DraggingMover : no camera or no transform to drag; the drag moves nothing");
    }
    return false;
}

void DraggingMover::OnStartDragging(DraggingHandle* handle) {
    if (!handle || !HasCamera())
        return;
    const engine::Vector3 screen = draggingMovementCamera->WorldToScreenPoint(transformToDrag->position());
    // A finger starting at (110, 200) over an object at (100, 200) gives (10, 0). LateUpdate adds
    // the negated offset, so a finger at (150, 220) puts the object at (140, 220).
    dragOffset = handle->DraggingStartPosition() - engine::Vector2(screen.x, screen.y);
}

void DraggingMover::LateUpdate() {
    if (!IsDragging() || !HasCamera())
        return;
    transformToDrag->SetPosition(ComputeWorldDraggingPosition(draggingHandle->DraggingPosition(), -dragOffset));
}

engine::Vector3 DraggingMover::ComputeWorldDraggingPosition(const engine::Vector2& position,
                                                            const engine::Vector2& offset) const {
    // Depth is read from the object's present position at each call, so a depth change made
    // elsewhere during the drag is kept.
    const float depth = draggingMovementCamera->WorldToScreenPoint(transformToDrag->position()).z;
    const engine::Vector2 screen = position + offset;
    return draggingMovementCamera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

} // namespace UniButton
