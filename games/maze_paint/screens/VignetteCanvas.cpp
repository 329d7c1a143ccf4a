/*
 * Waits for the level's end and starts one opacity tween on the overlay when the level was won and
 * the theme asks for it.
 */
#include "games/maze_paint/screens/VignetteCanvas.h"

#include "games/maze_paint/levels/DataManager.h"
#include "games/maze_paint/levels/WorldManager.h"

#include "engine/lib/Tween.h"

namespace maze_paint {

void VignetteCanvas::Start() {
    if (WorldManager::HasInstance())
        levelEndSubscription =
            WorldManager::GetInstance()->OnLevelEndEvent.Subscribe([this](bool res) { StartFade(res); });
}

void VignetteCanvas::StartFade(bool res) {
    // Without a canvas group or a DataManager the overlay simply stays as it is.
    if (!res || !alpha || !DataManager::HasInstance())
        return;
    auto theme = DataManager::GetInstance()->CurrentTheme();
    if (theme && theme->VictoryColorAnimation)
        engine::Tween::Fade(alpha.get(), EndAlpha, fadeTime).SetEase(easeType);
}

} // namespace maze_paint
