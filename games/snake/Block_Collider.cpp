/*
 * Runs enter and stay contacts through one filter: a live block, an upward push at the first
 * contact point, and a ball ready to hit. The movement manager hears of the hit before the ball
 * and the block take it.
 */
#include "games/snake/Block_Collider.h"

#include "games/snake/Ball.h"
#include "games/snake/BallMovementManager.h"
#include "games/snake/Ball_Collider.h"
#include "games/snake/Block.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"

#include <cmath>

namespace Quarnish {

bool Block_Collider::PushesFromBelow(const engine::Vector2& n) {
    // A normal of (0.6, 0.8) passes and (0.8, 0.6) is a push from the side; exactly 45 degrees
    // fails, as the comparison is strict.
    return n.y > 0.0f && std::fabs(n.x) < std::fabs(n.y);
}

void Block_Collider::TryHit(const engine::Collision2D& collision) {
    Block* target = block.get();
    if (!target || target->PoolInstanceIsDestroyed() || collision.contactCount() == 0)
        return;
    if (!PushesFromBelow(collision.GetContact(0).normal))
        return;
    engine::Collider2D* other = collision.collider();
    auto* ballCollider = other ? other->GetComponent<Ball_Collider>() : nullptr;
    Ball* ball = ballCollider ? ballCollider->ball.get() : nullptr;
    if (!ball || !ball->CanHit())
        return;
    if (BallMovementManager* movement = BallMovementManager::Instance())
        movement->NotifyBallHitBlock(target);
    ball->Hit(target);
    target->Hit();
}

} // namespace Quarnish
