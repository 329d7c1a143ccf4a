#pragma once
// A thin wall between two columns, from a block line up to the next one.
#include "games/snake/SpawnItem.h"

#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class Transform;
} // namespace engine

namespace Quarnish {

class Bar : public SpawnItem {
public:
    // The image is a unit square scaled to the bar's size.
    engine::Ref<engine::Transform> imageRect;
    engine::Ref<engine::BoxCollider2D> boxCollider;

    float Height() const { return height; }
    float Width() const { return width; }
    // A different value resizes the image and the collider.
    void SetHeight(float value);
    void SetWidth(float value);
    float Extent() const override { return height * 0.5f; }

private:
    void Resize();
    float height = 2.1f;
    float width = 0.16f;
};

} // namespace Quarnish
