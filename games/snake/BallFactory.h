#pragma once
// Hands out pooled Balls under ballsRoot.
#include "games/snake/Ball.h"
#include "games/snake/SnakeFactory.h"

namespace Quarnish {

class BallFactory : public SnakeFactory<Ball, BallFactory> {
public:
    engine::Ref<engine::Transform> ballsRoot;

    Ball* CreateBall() { return CreateUnder(ballsRoot); }
};

} // namespace Quarnish
