/*
 * Sets the start colour before launching the tween, so the fade begins from it.
 */
#include "games/maze_paint/views/DiscoLightSprite.h"

#include "engine/lib/Tween.h"

namespace maze_paint {

void DiscoLightSprite::Start() {
    if (!spriteRenderer)
        return;
    spriteRenderer->color = startColor;
    engine::Tween::ColorTo(spriteRenderer.get(), targetColor, fadeTime).SetEase(easeType);
}

} // namespace maze_paint
