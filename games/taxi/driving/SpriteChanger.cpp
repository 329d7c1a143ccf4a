/*
 * Swaps in the stored sprite only on request, as ManController does for the short destination
 * bubble.
 */
#include "games/taxi/driving/SpriteChanger.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace taxi {

SpriteChanger::SpriteChanger() {
    SetReceivesFrameCallbacks(false);
}

void SpriteChanger::ChangeSprite() {
    if (auto* renderer = GetComponent<engine::SpriteRenderer>())
        renderer->sprite = sprite;
}

} // namespace taxi
