#pragma once
// The maze game's tuning values; lives across scene loads from the first
// "_GameScene" on.
#include "helpers/SceneSingleton.h"

namespace maze_paint {

class GameConfig : public helpers::SceneSingleton<GameConfig> {
public:
    static constexpr const char* CLASS_NAME = "GameConfig";

    bool DebugEnabledInReleaseMode = false;
    bool GemEnabled = false;
    int ReviewRequestStart = 10;
    int ReviewRequestStep = 30;
    int CollisionHapticPower = 1;
    int PaintTileHapticPower = 2;
    bool DEBUG_UsePredefinedColorScheme = false;
    int DEBUG_PredefinedColorScheme = 0;
    bool VictoryAnimationSwapColorEnabled = true;
    bool RandomFloorColor = true;
    bool BlockTilesEnabled = false;
    bool PaintTileAnimationEnabled = false;
    int ColorSchemeStepMin = 3;
    int ColorSchemeStepMax = 8;
    float slowWaveSpeed = 0.5f;
    float expandAnimTime = 0.1f;
    float shrinkAnimTime = 0.3f;

    // (levelNum - start) is a whole multiple of the step (10, 40, 70, ... and -20 with the defaults).
    bool IsRatePopupLevel(int levelNum) const;
    void Start() override;

protected:
    void OnCreated() override;
    bool OrderKeepAcrossScenes() const override { return true; }
};

} // namespace maze_paint
