#pragma once
// Moves an object with a drag: the object keeps its distance from the camera
// and, on screen, the offset it had from the finger when the drag began.
// Without any camera nothing moves.
#include "framework/input/DraggingHandle.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace UniButton {

class DraggingMover : public engine::Behaviour {
public:
    engine::Ref<DraggingHandle> draggingHandle;
    engine::Ref<engine::Transform> transformToDrag;
    // The main camera when empty at start.
    engine::Ref<engine::Camera> draggingMovementCamera;

    engine::Camera* DraggingMovementCamera() const { return draggingMovementCamera.get(); }
    bool IsDragging() const;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnStartDragging(DraggingHandle* handle);
    engine::Vector3 ComputeWorldDraggingPosition(const engine::Vector2& position, const engine::Vector2& offset) const;
    bool HasCamera() const;

    engine::Vector2 dragOffset;
    engine::Subscription startToken;
};

} // namespace UniButton
