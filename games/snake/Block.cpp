/*
 * Counts a block's value down by one per hit and shows what is left as text and colour. Hit ends
 * in Kill when the value runs out, and Kill hands the block back to its pool.
 */
#include "games/snake/Block.h"

#include "games/snake/BallMovementManager.h"
#include "games/snake/BlockColorManager.h"
#include "games/snake/BlockFx.h"
#include "games/snake/BlockFxFactory.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <cmath>
#include <string>

namespace Quarnish {

void Block::SetValue(int newValue) {
    if (newValue == value)
        return;
    value = newValue;
    Refresh();
}

float Block::Extent() const {
    return boxCollider ? boxCollider->size().y * 0.5f : 0.0f;
}

void Block::CloseCell(const engine::Vector2& cellSize, int outward) {
    if (!boxCollider)
        return;
    const float side = outward < 0 ? -1.0f : (outward > 0 ? 1.0f : 0.0f);
    // With a cell 1 wide and outward at -1, the collider becomes 2 wide and shifts by -0.5. It
    // then spans -1.5 to 0.5, so the inner edge stays on the cell border.
    boxCollider->SetSize({cellSize.x * (1.0f + std::fabs(side)), cellSize.y});
    boxCollider->SetOffset({side * cellSize.x * 0.5f, 0.0f});
}

void Block::Refresh() {
    if (valueTextComponent)
        valueTextComponent->text = std::to_string(value);
    if (colorImage)
        if (BlockColorManager* colours = BlockColorManager::Instance())
            colorImage->color = colours->GetBlockColor(value);
}

void Block::Hit() {
    // Changes the field without SetValue, so the surviving block has to call Refresh itself at the
    // end.
    value -= 1;
    if (value <= 0) {
        Kill();
        return;
    }
    if (animator) {
        animator->SetEnabled(true);
        animator->Play("Hit", 0, 0.0f);
        BallMovementManager* movement = BallMovementManager::Instance();
        animator->SetFloat("speed", movement ? movement->BlockHitAnimationSpeed() : 1.0f);
    }
    Refresh();
}

void Block::Kill() {
    // The effect is optional: without a factory or a free effect, the block still goes back to its
    // pool.
    if (BlockFxFactory* factory = BlockFxFactory::Instance())
        if (BlockFx* fx = factory->CreateBlockFx())
            fx->transform()->SetPosition(transform()->position());
    DestroyPoolInstance();
}

} // namespace Quarnish
