#pragma once
// Hands out pooled BlockFxs under blockFxsRoot.
#include "games/snake/BlockFx.h"
#include "games/snake/SnakeFactory.h"

namespace Quarnish {

class BlockFxFactory : public SnakeFactory<BlockFx, BlockFxFactory> {
public:
    engine::Ref<engine::Transform> blockFxsRoot;
    engine::Ref<BlockFx> blockFxModel; // read by nothing

    BlockFx* CreateBlockFx() { return CreateUnder(blockFxsRoot); }
};

} // namespace Quarnish
