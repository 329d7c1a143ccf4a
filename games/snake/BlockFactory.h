#pragma once
// Hands out pooled Blocks under blocksRoot.
#include "games/snake/Block.h"
#include "games/snake/SnakeFactory.h"

namespace Quarnish {

class BlockFactory : public SnakeFactory<Block, BlockFactory> {
public:
    engine::Ref<engine::Transform> blocksRoot;

    Block* CreateBlock() { return CreateUnder(blocksRoot); }
};

} // namespace Quarnish
