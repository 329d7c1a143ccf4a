/*
 * Scales a target from the motion of this object. The spring works from the position alone, so the
 * scaling also runs without a controller; the controller's events only record the direction, the
 * moving flag and the roll speed.
 */
#include "games/maze_paint/ball/SquashAndStretchTransform.h"

#include "games/maze_paint/ball/CrelunePlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace maze_paint {

void SquashAndStretchTransform::Start() {
    if (!playerController)
        return;
    startedSubscription = playerController->onPlayerMovementStartedEvent.Subscribe(
        [this](Tile*, Tile*, helpers::EDirection d) { OnMovementStarted(d); });
    endedSubscription =
        playerController->onPlayerMovementEndedEvent.Subscribe([this](Tile*, Tile*) { OnMovementEnded(); });
}

void SquashAndStretchTransform::OnMovementStarted(helpers::EDirection direction) {
    _movementDirection = direction;
    _isMoving = true;
}

void SquashAndStretchTransform::OnMovementEnded() {
    _isMoving = false;
    _rotationSpeedActual = rotationSpeed;
}

void SquashAndStretchTransform::RotateOld() {
    spring.ScrollTexture(meshView.get());
}

// Reads the position after the frame's updates, and steps the spring even without a scaleTarget so
// that its last position stays current.
void SquashAndStretchTransform::LateUpdate() {
    spring.Step(transform()->position(), engine::Time::deltaTime());
    if (scaleTarget)
        scaleTarget->SetLocalScale(spring.Scale());
}

} // namespace maze_paint
