#pragma once
#include "engine/core/Color.h"

#include <vector>

namespace bottle_flip {

struct LevelColor {
    engine::Color wallColor{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Color floorColor{1.0f, 1.0f, 1.0f, 1.0f};
};

struct LevelColorData {
    std::vector<LevelColor> configColors;
    // The entry at `level` modulo the number of entries (defaults when empty).
    LevelColor ForLevel(int level) const;
};

} // namespace bottle_flip
