#pragma once
// "Level Generator": holds the level table, maps the stored level number to a
// table level and asks the road builder to lay it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace taxi {

class GenerateRoad;

class LevelGenerator : public engine::Behaviour {
public:
    static constexpr int TABLE_LEVELS = 60;

    engine::Ref<GenerateRoad> GR;
    int LevelNumber = 0;
    std::vector<int> RoadType;
    std::vector<int> crossingIndex;
    std::vector<std::vector<int>> RoadTypes;

    LevelGenerator();

    // Looks the stored level up, copies its lists and builds the road.
    void generateRoadMap();

    // The stored "CurrentLevel", 1 written first when it is below 1.
    static int ReadCurrentLevel();
    // Stored level -> table level 1..60 (61 and above cycle through 21..60).
    static int TableLevel(int level);
    // City index 0..12 of a stored level.
    static int CityIndexOf(int level);
    // 1 when the stored level ends at a city's monument, else 0.
    static int LastLocationIndexOf(int level);
};

} // namespace taxi
