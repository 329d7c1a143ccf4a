/*
 * Fills one box of the map with the level buttons of a given map.
 */
#include "games/solitaire/shell/MapBoxController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "games/solitaire/shell/LevelController.h"

namespace solitaire {

void MapBoxController::InitData(int level, const std::vector<MapData>& records, int levelPerMap) {
    if (Level)
        Level->SetText("Map " + std::to_string(level));
    for (std::size_t i = 0; i < CurrentLevelList.size(); ++i) {
        LevelController* button = CurrentLevelList[i].get();
        if (!button)
            continue;
        // Buttons beyond the records are hidden and keep their old data; records beyond the
        // buttons are ignored.
        bool filled = i < records.size();
        button->gameObject()->SetActive(filled);
        // Turns map and slot into a zero-based level index: map 3 with 20 levels per map and slot
        // 4 gives 4 + 20 * 2 = 44.
        if (filled)
            button->InitData(records[i], static_cast<int>(i) + levelPerMap * (level - 1));
    }
}

} // namespace solitaire
