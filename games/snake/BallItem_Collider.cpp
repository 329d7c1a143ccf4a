/*
 * Lets a ball that touches the item collect it: the sound plays, the ball's chain grows by the
 * item's value and the item returns to its pool.
 */
#include "games/snake/BallItem_Collider.h"

#include "games/snake/Ball.h"
#include "games/snake/BallItem.h"
#include "games/snake/BallSnake.h"
#include "games/snake/Ball_Collider.h"
#include "games/snake/SoundSnake.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace Quarnish {

void BallItem_Collider::OnTriggerEnter2D(engine::Collider2D& other) {
    BallItem* item = ballItem.get();
    auto* ballCollider = other.GetComponent<Ball_Collider>();
    // An item already given back is skipped, so a second ball touching it can't collect it again.
    if (!item || item->PoolInstanceIsDestroyed() || !ballCollider || !ballCollider->ball)
        return;
    if (SoundSnake* sound = SoundSnake::Instance())
        sound->PlaySoundFXLoop(1);
    if (BallSnake* snake = ballCollider->ball->GetBallSnake())
        snake->CreateBalls(item->Value());
    item->DestroyPoolInstance();
}

} // namespace Quarnish
