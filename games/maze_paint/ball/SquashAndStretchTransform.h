#pragma once
// Squash and stretch on any moving object: the shared spring scales
// `scaleTarget` after every frame's updates.
#include "games/maze_paint/ball/SquashSpring.h"

#include "helpers/EDirection.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace maze_paint {

class CrelunePlayerController;

class SquashAndStretchTransform : public engine::Behaviour {
public:
    engine::Ref<CrelunePlayerController> playerController;
    engine::Ref<engine::Renderer> meshView;
    engine::Ref<engine::Transform> scaleTarget;
    SquashSpring spring;
    float rotationSpeed = 10.0f;

    SquashAndStretchTransform() = default;
    SquashAndStretchTransform(const SquashAndStretchTransform& other)
        : Behaviour(other), playerController(other.playerController), meshView(other.meshView),
          scaleTarget(other.scaleTarget),
          spring(other.spring), rotationSpeed(other.rotationSpeed) {}

    void Start() override;
    void LateUpdate() override;
    void OnMovementStarted(helpers::EDirection direction);
    void OnMovementEnded();
    // Scrolls the main texture of meshView's material by the squash velocity: along x after a movement
    // along x, else along y. Nothing calls it.
    void RotateOld();
    void OnLevelEnd(bool) {}

private:
    engine::Subscription startedSubscription, endedSubscription;
    helpers::EDirection _movementDirection = helpers::EDirection::None;
    float _rotationSpeedActual = 0.0f;
    bool _isMoving = false;
};

} // namespace maze_paint
