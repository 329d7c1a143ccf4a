#pragma once
// Hands out pooled BallFxs under blockFxsRoot.
#include "games/snake/BallFx.h"
#include "games/snake/SnakeFactory.h"

namespace Quarnish {

class BallFxFactory : public SnakeFactory<BallFx, BallFxFactory> {
public:
    engine::Ref<engine::Transform> blockFxsRoot;
    engine::Ref<BallFx> ballFxModel; // read by nothing

    BallFx* CreateBallFx() { return CreateUnder(blockFxsRoot); }
};

} // namespace Quarnish
