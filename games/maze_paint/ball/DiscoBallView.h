#pragma once
// The disco ball: it squashes with its speed and rolls the way it slid,
// the roll dying away and the ball turning upright while it rests.
#include "games/maze_paint/ball/SquashSpring.h"

#include "helpers/EDirection.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace maze_paint {

class CrelunePlayerController;

class DiscoBallView : public engine::Behaviour {
public:
    engine::Ref<CrelunePlayerController> playerController;
    engine::Ref<engine::Renderer> meshView;
    engine::Ref<engine::Transform> scaleTarget, rotationTarget;
    // Enabled at the level's end: the ball's celebration.
    engine::Ref<engine::Animator> animator;
    SquashSpring spring;
    float rotationSpeed = 10.0f;
    float rotationSpeedDying = 5.0f;
    float rotationFixingPower = 5.0f;
    float rotationDeath = 50.0f;

    DiscoBallView() = default;
    DiscoBallView(const DiscoBallView& other)
        : Behaviour(other), playerController(other.playerController), meshView(other.meshView),
          scaleTarget(other.scaleTarget),
          rotationTarget(other.rotationTarget), animator(other.animator), spring(other.spring), rotationSpeed(other.rotationSpeed),
          rotationSpeedDying(other.rotationSpeedDying), rotationFixingPower(other.rotationFixingPower),
          rotationDeath(other.rotationDeath) {}

    void Start() override;
    void LateUpdate() override;
    void OnMovementStarted(helpers::EDirection direction);
    void OnMovementEnded();
    // Scrolls the main texture of meshView's material by the squash velocity: along x after a movement
    // along x, else along y. Nothing calls it.
    void RotateOld();
    void FixRotation();
    void OnLevelEnd(bool victory);
    float RotationSpeedActual() const { return _rotationSpeedActual; }

private:
    engine::Subscription startedSubscription, endedSubscription, levelEndSubscription;
    float _rotationSpeedActual = 0.0f;
    helpers::EDirection _movementDirection = helpers::EDirection::None;
    bool _isMoving = false;
};

} // namespace maze_paint
