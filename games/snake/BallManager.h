#pragma once
// Knows the snake's head for the camera and the speed rule; reads none once
// the head is back in its pool.
#include "framework/support/SubscriptionSlot.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Quarnish {

class Ball;

class BallManager : public engine::Behaviour {
public:
    static BallManager* Instance() { return instance.get(); }

    Ball* MainBall() const;
    void SetMainBall(Ball* ball);

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<BallManager> instance;
    engine::Ref<Ball> mainBall;
    GameFramework::SubscriptionSlot returned;
};

} // namespace Quarnish
