#pragma once
// One ball of the snake's chain, pooled. Only the head has physics.
#include "framework/support/pool/PoolInstance.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class CircleCollider2D;
}

namespace Quarnish {

class BallSnake;
class Ball_MovementController;
class Block;

class Ball : public UniPool::PoolInstance {
public:
    engine::Event<> onFall; // raised by nothing
    engine::Ref<Ball_MovementController> movementController;
    engine::Ref<engine::CircleCollider2D> sphereCollider;
    engine::Ref<BallSnake> ballSnake;

    BallSnake* GetBallSnake() const { return ballSnake.get(); }
    float Radius() const;
    // The hit pacing allows a hit and this ball is its chain's head.
    bool CanHit() const;

    // Sound, score and effect, then the chain gives up its head and the
    // ball goes back to its pool.
    void Hit(Block* block);

    // Back in the pool: no physics, not steered.
    void OnRelease_Pool() override;
};

} // namespace Quarnish
