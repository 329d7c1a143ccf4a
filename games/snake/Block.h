#pragma once
// A numbered block the head breaks point by point from below; its colour
// tells its value.
#include "games/snake/SpawnItem.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class Animator;
class BoxCollider2D;
class SpriteRenderer;
class TextMesh;
} // namespace engine

namespace Quarnish {

class Block : public SpawnItem {
public:
    engine::Ref<engine::TextMesh> valueTextComponent;
    engine::Ref<engine::SpriteRenderer> colorImage;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Ref<engine::Animator> animator;

    int Value() const { return value; }
    // A different value refreshes the text and the colour.
    void SetValue(int newValue);
    float Extent() const override;
    // The collider closes the whole cell (the face stays smaller); in an
    // outer column (`outward` -1 left, +1 right) it also reaches past the
    // track's edge, where the head can still go.
    void CloseCell(const engine::Vector2& cellSize, int outward);

    // One point less; at 0 the block is killed, else the hit animation plays.
    void Hit();
    // The block effect at its place, and back to the pool.
    void Kill();

private:
    void Refresh();
    int value = 0;
};

} // namespace Quarnish
