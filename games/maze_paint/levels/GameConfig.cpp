#include "games/maze_paint/levels/GameConfig.h"

#include "helpers/DebugHelper.h"

#include "engine/core/Application.h"

namespace maze_paint {

bool GameConfig::IsRatePopupLevel(int levelNum) const {
    // A step of 0 is refused when the scene is built; guard the division anyway.
    if (ReviewRequestStep == 0)
        return levelNum == ReviewRequestStart;
    return (levelNum - ReviewRequestStart) % ReviewRequestStep == 0;
}

void GameConfig::OnCreated() {
    helpers::DebugHelper::SetDebugBuild(DebugEnabledInReleaseMode);
}

void GameConfig::Start() {
    engine::Application::SetTargetFrameRate(60);
}

} // namespace maze_paint
