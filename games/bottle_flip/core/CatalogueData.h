#pragma once
// The bottle catalogue and the level colours as data
// (assets/bottle_flip/bottles.json, level_colors.json).
#include "games/bottle_flip/core/BottleTypes.h"
#include "games/bottle_flip/core/LevelColorData.h"

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bottle_flip {

struct BottleEntry {
    EBottleType type = EBottleType::BottleDefault;
    EBottleGroupType group = EBottleGroupType::Unknown;
    bool instagram = false;
    engine::Color color;
};

class CatalogueData {
public:
    static std::optional<std::vector<BottleEntry>> ParseBottles(std::string_view text, std::string& error);
    static std::optional<LevelColorData> ParseLevelColors(std::string_view text, std::string& error);
    // From the assets folder; empty (logged) when missing or broken.
    static std::vector<BottleEntry> LoadBottles();
    static LevelColorData LoadLevelColors();
};

} // namespace bottle_flip
