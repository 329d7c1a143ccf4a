#pragma once
// What one level load plays: its number, colours, map and field transform.
#include "games/maze_paint/levels/EFieldRotation.h"
#include "games/maze_paint/themes/LevelColorScheme.h"

#include "engine/services/TextAsset.h"

#include <memory>

namespace maze_paint {

class CreluneLevelInfo {
public:
    int NumHuman = 0;
    std::shared_ptr<LevelColorScheme> TargetColorScheme;
    // None for a generated level.
    std::shared_ptr<engine::TextAsset> TargetTMX;
    EFieldRotation fieldRotationParameter = EFieldRotation::_360;
    int TargetScore = 10;
    bool fieldRotationEnabled = false;

    void SetNum(int num) { NumHuman = num + 1; }
};

} // namespace maze_paint
