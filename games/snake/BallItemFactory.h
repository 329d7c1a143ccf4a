#pragma once
// Hands out pooled BallItems under ballItemsRoot.
#include "games/snake/BallItem.h"
#include "games/snake/SnakeFactory.h"

namespace Quarnish {

class BallItemFactory : public SnakeFactory<BallItem, BallItemFactory> {
public:
    engine::Ref<engine::Transform> ballItemsRoot;

    BallItem* CreateBallItem() { return CreateUnder(ballItemsRoot); }
};

} // namespace Quarnish
