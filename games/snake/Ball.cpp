/*
 * Handles a ball's part in hitting a block. CanHit asks the movement manager and the chain for
 * permission, and Hit plays the effects, informs the chain and returns the ball to its pool.
 * Neither calls the other, so the caller has to ask first.
 */
#include "games/snake/Ball.h"

#include "games/snake/BallFx.h"
#include "games/snake/BallFxFactory.h"
#include "games/snake/BallMovementManager.h"
#include "games/snake/BallSnake.h"
#include "games/snake/Ball_MovementController.h"
#include "games/snake/SoundSnake.h"

#include "framework/support/simple_game/ScoreManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"

namespace Quarnish {

float Ball::Radius() const {
    return sphereCollider ? sphereCollider->radius() : 0.0f;
}

bool Ball::CanHit() const {
    BallMovementManager* movement = BallMovementManager::Instance();
    // Without a movement manager there is no pacing to obey, but a ball without a chain can't hit.
    return (!movement || movement->CanHit()) && ballSnake && ballSnake->CanHit(this);
}

void Ball::Hit(Block* block) {
    if (SoundSnake* sound = SoundSnake::Instance())
        sound->PlaySoundFXLoop(0);
    if (auto* score = GameFramework::SimpleGame::ScoreManager::Instance())
        score->AddScore(1);
    if (BallFxFactory* factory = BallFxFactory::Instance())
        if (BallFx* fx = factory->CreateBallFx())
            fx->transform()->SetPosition(transform()->position());
    if (ballSnake)
        ballSnake->Hit(this, block);
    // Comes last because the steps above still use the ball's position and its chain.
    DestroyPoolInstance();
}

void Ball::OnRelease_Pool() {
    if (movementController)
        movementController->Release();
}

} // namespace Quarnish
