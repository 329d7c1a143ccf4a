#pragma once
// On the block's collider: a head pushing against the block's underside
// (within 45 degrees of vertical) hits it, once the hit pacing allows.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace Quarnish {

class Block;

class Block_Collider : public engine::Behaviour {
public:
    engine::Ref<Block> block;

    // `normal` points from the ball into the block.
    static bool PushesFromBelow(const engine::Vector2& normal);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override { TryHit(collision); }
    void OnCollisionStay2D(const engine::Collision2D& collision) override { TryHit(collision); }

private:
    void TryHit(const engine::Collision2D& collision);
};

} // namespace Quarnish
