/*
 * Adds up frame time until canCloseDelay is reached, then lets clicks through; with 2 s, 1.9 still
 * blocks and 2.0 allows.
 */
#include "framework/support/simple_game/rate/CloseRatePopUp.h"

#include "engine/core/Time.h"

namespace GameFramework::SimpleGame::Rate {

void CloseRatePopUp::Update() {
    if (canClose)
        return;
    elapsedTimeSinceEnable += engine::Time::deltaTime();
    if (elapsedTimeSinceEnable >= canCloseDelay)
        canClose = true;
}

} // namespace GameFramework::SimpleGame::Rate
