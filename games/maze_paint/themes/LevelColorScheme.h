#pragma once
// The colours of one level: background, the painted floor colours, ball and
// particles.
#include "engine/core/Color.h"

#include <vector>

namespace maze_paint {

class LevelColorScheme {
public:
    engine::Color backgroundColor{0.1f, 0.1f, 0.15f, 1.0f};
    std::vector<engine::Color> paintedColors;
    engine::Color ballColor{0.95f, 0.75f, 0.75f, 1.0f};
    engine::Color particlesColor{0.95f, 0.75f, 0.75f, 1.0f};
    // The wall colour of our flat look (the theme's block material).
    engine::Color wallColor{0.85f, 0.85f, 0.9f, 1.0f};
    engine::Color floorColor{0.25f, 0.25f, 0.3f, 1.0f};

    const engine::Color& BallColor() const { return ballColor; }
    const engine::Color& ParticlesColor() const { return particlesColor; }
    // Draws the colour step, ColorSchemeStepMin to ColorSchemeStepMax - 1 of the configuration (3 to 7 by
    // default), from a generator seeded with the level number. Nothing calls it.
    void SetupForLevel(int levelNum);
    int ColorStep() const { return _colorStep; }

private:
    int _colorStep = 5;
    // Declared; nothing reads them.
    engine::Color _storedColor;
    int _storedScore = -1;
};

} // namespace maze_paint
