/*
 * Varies the look of a drop-off line when it wakes and passes its number on to `IG`.
 */
#include "games/taxi/road/DropLineControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace taxi {

void DropLineControl::Awake() {
    if (Shade && !shadeSprites.empty())
        if (auto* renderer = Shade->GetComponent<engine::SpriteRenderer>()) {
            // An entry may be empty, as the list starts with four unset pointers; the renderer
            // then keeps its sprite.
            const auto& sprite =
                shadeSprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(shadeSprites.size())))];
            if (sprite)
                renderer->sprite = sprite;
        }
    if (Platfrom) {
        engine::Transform* platform = Platfrom->transform();
        const float y = engine::Random::Range(0, 2) == 0 ? 0.65f : -0.65f;
        platform->SetLocalPosition({platform->localPosition().x, y, 0.0f});
    }
}

void DropLineControl::setIndex() {
    // `IG` holds its own copy of the number, so this must run again after `IndexNumber` changes.
    if (IG)
        IG->IndexNumber = IndexNumber;
}

void DropLineControl::SpawnLastPosition() {
    for (auto* part : {Shade.get(), Platfrom.get(), joiningPath.get()})
        if (part)
            part->SetActive(false);
}

} // namespace taxi
