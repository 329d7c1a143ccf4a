/*
 * Claims the single kept canvas on waking and leaves its lifetime to the shared helper.
 */
#include "games/taxi/shell/HomePanelCanvasControl.h"

#include "games/taxi/shell/KeptForGameScene.h"

namespace taxi {

engine::Ref<HomePanelCanvasControl> HomePanelCanvasControl::Instance;

void HomePanelCanvasControl::Awake() {
    ClaimKeptInstance(Instance, this, sceneLoads);
}

} // namespace taxi
