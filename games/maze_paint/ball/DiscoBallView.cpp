/*
 * Combines a squash that follows the object's position with a roll that follows the controller's
 * events. OnMovementStarted clears the old rotation, OnMovementEnded loads the roll speed, and
 * LateUpdate spends that speed while the ball rests. The spring needs no controller, but without
 * one the direction stays None and the ball does not roll.
 */
#include "games/maze_paint/ball/DiscoBallView.h"

#include "games/maze_paint/ball/CrelunePlayerController.h"
#include "games/maze_paint/levels/WorldManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace maze_paint {

using helpers::EDirection;

void DiscoBallView::Start() {
    // Subscribed before the controller is looked up, so the level's end still reaches the animator
    // when there is no controller.
    if (WorldManager::HasInstance())
        levelEndSubscription =
            WorldManager::GetInstance()->OnLevelEndEvent.Subscribe([this](bool victory) { OnLevelEnd(victory); });
    if (!playerController)
        playerController = GetComponentInParent<CrelunePlayerController>();
    if (!playerController)
        return;
    startedSubscription = playerController->onPlayerMovementStartedEvent.Subscribe(
        [this](Tile*, Tile*, EDirection d) { OnMovementStarted(d); });
    endedSubscription =
        playerController->onPlayerMovementEndedEvent.Subscribe([this](Tile*, Tile*) { OnMovementEnded(); });
}

void DiscoBallView::OnMovementStarted(EDirection direction) {
    _movementDirection = direction;
    _isMoving = true;
    // Each slide begins from the same orientation, whatever the last roll and its straightening
    // left behind.
    if (rotationTarget)
        rotationTarget->SetLocalRotation(engine::Quaternion::identity());
}

void DiscoBallView::OnMovementEnded() {
    _isMoving = false;
    // The speed is set at arrival, so the roll is strongest just after the stop and fades from
    // there.
    _rotationSpeedActual = rotationSpeed;
}

void DiscoBallView::OnLevelEnd(bool) {
    if (animator)
        animator->SetEnabled(true);
}

void DiscoBallView::RotateOld() {
    spring.ScrollTexture(meshView.get());
}

// Keeps the current turn about y and drops the tilt about x and z, moving from the present
// rotation towards that upright one.
void DiscoBallView::FixRotation() {
    if (!rotationTarget)
        return;
    const engine::Quaternion upright = engine::Quaternion::Euler(0.0f, rotationTarget->eulerAngles().y, 0.0f);
    rotationTarget->SetRotation(engine::Quaternion::Lerp(rotationTarget->rotation(), upright, rotationFixingPower));
}

void DiscoBallView::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    // Stepped even without a scaleTarget, so the spring's last position stays current.
    spring.Step(transform()->position(), dt);
    if (scaleTarget)
        scaleTarget->SetLocalScale(spring.Scale());
    if (!_isMoving) {
        // Decays only at rest; during a slide the speed keeps what the last rest left. With a
        // dying rate of 5 and a frame of 0.02 s the factor is 0.1, so 10 drops to 9.
        _rotationSpeedActual = engine::Mathf::Lerp(_rotationSpeedActual, 0.0f, rotationSpeedDying * dt);
        FixRotation();
    }
    if (!rotationTarget)
        return;
    const float angle = _rotationSpeedActual * dt;
    // Opposite directions share an axis and differ in sign. None, the value before the first
    // slide, turns nothing.
    switch (_movementDirection) {
    case EDirection::Right:
        rotationTarget->Rotate(engine::Vector3::forward(), angle);
        break;
    case EDirection::Left:
        rotationTarget->Rotate(engine::Vector3::forward(), -angle);
        break;
    case EDirection::Up:
        rotationTarget->Rotate(engine::Vector3::left(), angle);
        break;
    case EDirection::Down:
        rotationTarget->Rotate(engine::Vector3::left(), -angle);
        break;
    default:
        break;
    }
}

} // namespace maze_paint
