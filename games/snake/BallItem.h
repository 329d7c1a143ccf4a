#pragma once
// A pickup that adds its value in balls to the snake's tail.
#include "games/snake/SpawnItem.h"

#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
class Transform;
} // namespace engine

namespace Quarnish {

class BallItem : public SpawnItem {
public:
    engine::Ref<engine::TextMesh> valueTextComponent;
    engine::Ref<engine::Transform> top; // marks the item's top

    int Value() const { return value; }
    void SetValue(int newValue);
    float Extent() const override;
    void Hit() { DestroyPoolInstance(); }

private:
    int value = 0;
};

} // namespace Quarnish
