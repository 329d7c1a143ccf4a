/*
 * Sets the alpha at once, then tweens it to zero; without a group nothing happens.
 */
#include "games/maze_paint/screens/FlashCanvas.h"

#include "engine/lib/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace maze_paint {

void FlashCanvas::OnFeverFire() {
    if (!alpha)
        return;
    alpha->SetAlpha(StartAlpha);
    engine::Tween::Fade(alpha.get(), 0.0f, fadeTime).SetEase(easeType);
}

} // namespace maze_paint
