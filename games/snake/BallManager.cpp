/*
 * Keeps a reference to the current head ball and drops it when that ball raises its pool-return
 * event. Setting a different ball first cancels the old ball's subscription, so a former head
 * going back to its pool cannot clear its successor.
 */
#include "games/snake/BallManager.h"

#include "games/snake/Ball.h"

#include "engine/core/StaticInstance.h"

namespace Quarnish {

engine::Ref<BallManager> BallManager::instance;

void BallManager::Awake() {
    engine::ClaimInstance(instance, this, engine::InstancePolicy::FirstStaysLogged);
}

void BallManager::OnDestroy() {
    returned.Reset();
    if (instance.get() == this)
        instance.reset();
}

Ball* BallManager::MainBall() const {
    Ball* ball = mainBall.get();
    return ball && !ball->PoolInstanceIsDestroyed() ? ball : nullptr;
}

void BallManager::SetMainBall(Ball* ball) {
    if (ball == mainBall.get())
        return;
    returned.Reset();
    mainBall = ball;
    if (!ball)
        return;
    returned = ball->onDestroyPoolInstance.Subscribe([this] {
        mainBall.reset();
        returned.Reset();
    });
}

} // namespace Quarnish
