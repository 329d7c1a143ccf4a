/*
 * Plain numbers that steer line generation; the min and max pairs include both bounds, and
 * Validate may overwrite refused values in place.
 */
#pragma once
// The track generator's tuning, as the scene sets it on SpawnManager.
namespace Quarnish {

struct SpawnTuning {
    struct StartingPhase {
        int intervalHeight = 5;
        int ballCount = 3;
    };
    struct SecondPhase {
        int intervalHeight = 3;
    };

    StartingPhase startingPhase;
    SecondPhase secondPhase;
    int intervalHeightMin = 1;
    int intervalHeightMax = 3;
    float intervalBallProbability = 0.1f;
    int minBallValue = 1;
    int maxBallValue = 5;
    // Counts ordinary block lines between two barrages, not track lines.
    int barragePeriodMin = 2;
    int barragePeriodMax = 4;
    int blockLineCountMin = 1;
    int blockLineCountMax = 3;
    int minBlockValue = 1;
    int maxBlockValue = 20;
    float minBarrageBlockValueFactor = 0.5f;
    // Multiplied by the snake's ball count: 20 balls cap these blocks at 5.
    float minFirstAndLastBlockLineValueFactor = 0.25f;
    float barProbability = 0.2f;
};

} // namespace Quarnish
