#pragma once
// The disco ball: it squashes with its speed and rolls the way it slid,
// the roll dying away and the ball turning upright while it rests.
#include "games/maze_paint/ball/SquashSpring.h"

#include "helpers/EDirection.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace maze_paint {

class CrelunePlayerController;

class DiscoBallView : public engine::Behaviour {
public:
    engine::Ref<CrelunePlayerController> playerController;
    engine::Ref<engine::Transform> scaleTarget, rotationTarget;
    SquashSpring spring;
    float rotationSpeed = 10.0f;
    float rotationSpeedDying = 5.0f;
    float rotationFixingPower = 5.0f;
    float rotationDeath = 50.0f;

    DiscoBallView() = default;
    DiscoBallView(const DiscoBallView& other)
        : Behaviour(other), playerController(other.playerController), scaleTarget(other.scaleTarget),
          rotationTarget(other.rotationTarget), spring(other.spring), rotationSpeed(other.rotationSpeed),
          rotationSpeedDying(other.rotationSpeedDying), rotationFixingPower(other.rotationFixingPower),
          rotationDeath(other.rotationDeath) {}

    void Start() override;
    void LateUpdate() override;
    void OnMovementStarted(helpers::EDirection direction);
    void OnMovementEnded();
    void FixRotation();
    float RotationSpeedActual() const { return _rotationSpeedActual; }

private:
    engine::Subscription startedSubscription, endedSubscription;
    float _rotationSpeedActual = 0.0f;
    helpers::EDirection _movementDirection = helpers::EDirection::None;
    bool _isMoving = false;
};

} // namespace maze_paint
