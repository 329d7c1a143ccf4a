/*
 * Turns the stored level number into a list of road pieces and a list of segment codes, then has
 * the road builder lay them. Stored levels may run past the table, so they are folded back into
 * it, while the city and monument lookups apply their own rules to the level they are given. Both
 * lists are filled before DrawRoad is called.
 */
#include "games/taxi/road/LevelGenerator.h"

#include "games/taxi/road/GenerateRoad.h"
#include "games/taxi/road/LevelTable.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/store/PlayerPrefs.h"

namespace taxi {

LevelGenerator::LevelGenerator() : RoadTypes(LevelTableLists()) {
    SetReceivesFrameCallbacks(false);
}

int LevelGenerator::ReadCurrentLevel() {
    // A level below 1 (a fresh install, or a value the table cannot index)
    // plays and stores level 1.
    if (engine::PlayerPrefs::GetInt("CurrentLevel", 0) < 1)
        engine::PlayerPrefs::SetInt("CurrentLevel", 1);
    return engine::PlayerPrefs::GetInt("CurrentLevel", 0);
}

int LevelGenerator::TableLevel(int level) {
    if (level < 1)
        return 1;
    if (level <= TABLE_LEVELS)
        return level;
    // Levels above the table repeat every 40: 61 gives 21, 80 gives 40, 81 gives 41, 100 gives 60,
    // and 101 is back at 21.
    const int k = level % 40;
    return k <= 20 ? k + 40 : k;
}

int LevelGenerator::CityIndexOf(int level) {
    if (level >= 1 && level <= 5)
        return 0;
    if (level >= 6 && level <= 12)
        return 1;
    if (level >= 13 && level <= 20)
        return 2;
    // Ten levels per city: 21 to 30 give 3, and 111 to 120 give 12.
    if (level >= 21 && level <= 120)
        return (level - 1) / 10 + 1;
    if (level >= 121 && level <= 130)
        return 0;
    if (level >= 131) {
        // From here the cities repeat every 130 levels, starting at city 1 and ending with ten
        // levels of city 0: 131 gives 1, 250 gives 12, 251 gives 0 and 261 gives 1 again.
        const int m = (level - 1) % 130;
        return m < 120 ? m / 10 + 1 : 0;
    }
    // Below 1 (never read: the lookup stores 1 first).
    const int index = (level - 1) / 10 + 1;
    return index < 0 ? 0 : index;
}

int LevelGenerator::LastLocationIndexOf(int level) {
    // The first two cities end at 5 and 12; from 20 on, each multiple of ten ends one. Level 10
    // lies inside city 1 and is excluded.
    return level == 5 || level == 12 || (level > 10 && level % 10 == 0) ? 1 : 0;
}

void LevelGenerator::generateRoadMap() {
    const int level = ReadCurrentLevel();
    const int tableLevel = TableLevel(level);
    engine::Log(engine::Str("[LevelGenerator] level ", level, ", table level ", tableLevel));
    // Table level 3 uses lists 4 and 5. The check below tests the second index, which covers both
    // reads.
    LevelNumber = 2 * tableLevel - 2;
    if (LevelNumber + 1 >= static_cast<int>(RoadTypes.size())) {
        engine::LogError("[LevelGenerator] the level table is short");
        return;
    }
    RoadType = RoadTypes[static_cast<std::size_t>(LevelNumber)];
    crossingIndex = RoadTypes[static_cast<std::size_t>(LevelNumber + 1)];
    if (GR)
        GR->DrawRoad();
}

} // namespace taxi
