// The stored level -> table level, city and last-destination rules, and the
// lookup's stored value and log line.
#include "RoadFixture.h"

#include "engine/core/TextFormat.h"

using taxi::LevelGenerator;

// Up to 60 the stored level is used as it is. Above that, levels 21 to 60 repeat in a cycle of 40,
// which fits 21 + (stored - 61) % 40: stored 101 gives 21 + 0 = 21, and 140 gives 21 + 39 = 60.
TEST(TaxiLevelRules, TableLevelCyclesThroughTwentyOneToSixty) {
    const std::vector<std::pair<int, int>> cases = {{1, 1},   {33, 33}, {60, 60},  {61, 21},  {79, 39},
                                                    {80, 40}, {81, 41}, {100, 60}, {101, 21}, {140, 60}};
    for (auto [stored, table] : cases)
        EXPECT_EQ(LevelGenerator::TableLevel(stored), table) << "stored " << stored;
}

// The first three cities end at levels 5, 12 and 20, and the later ones take ten levels each up to
// city 12 at 120. From 121 the cities start over with ten levels apiece, city 0 included, so the
// cycle is 130 long and 251 is city 0 again.
TEST(TaxiLevelRules, CityIndexByStoredLevel) {
    const std::vector<std::pair<int, int>> cases = {{1, 0},   {5, 0},   {6, 1},    {12, 1},   {13, 2},   {20, 2},
                                                    {21, 3},  {30, 3},  {31, 4},   {111, 12}, {120, 12}, {121, 0},
                                                    {130, 0}, {131, 1}, {250, 12}, {251, 0},  {260, 0},  {261, 1}};
    for (auto [stored, city] : cases)
        EXPECT_EQ(LevelGenerator::CityIndexOf(stored), city) << "stored " << stored;
}

TEST(TaxiLevelRules, FinalDestinationsOnTheLastLevelOfEachCity) {
    for (int stored : {5, 12, 20, 30, 40, 120, 130, 250})
        EXPECT_EQ(LevelGenerator::LastLocationIndexOf(stored), 1) << stored;
    // Level 10 gives 0 because city 1 runs on to level 12.
    for (int stored : {1, 4, 6, 10, 11, 15, 25, 121})
        EXPECT_EQ(LevelGenerator::LastLocationIndexOf(stored), 0) << stored;
}

TEST_F(RoadFixture, AFreshInstallPlaysLevelOneAndStoresIt) {
    Build();
    level->generateRoadMap();
    // The default -7 would come back if the key had not been written, so this proves that the
    // level was stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel", -7), 1);
    EXPECT_EQ(level->LevelNumber, 0);
    EXPECT_EQ(level->RoadType, (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(level->crossingIndex, (std::vector<int>{1, 1, 3, 0, 0, 1}));
    EXPECT_TRUE(log.Contains("[LevelGenerator] level 1, table level 1"));
}

TEST_F(RoadFixture, AStoredLevelBelowOnePlaysAndStoresLevelOne) {
    Lay(-4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel", 0), 1);
    EXPECT_EQ(level->LevelNumber, 0);
    // Six pieces from level 1's table and three end pieces.
    EXPECT_EQ(Laid().size(), 9u);
}

TEST_F(RoadFixture, LookupCopiesTheTableLevelAndLeavesTheTableAlone) {
    Lay(81);
    EXPECT_EQ(level->LevelNumber, 80);
    // Both 80s arise differently. LevelNumber is the stored level less one, while the list index
    // comes from table level 41: 2 * 41 - 2 = 80.
    EXPECT_EQ(level->RoadType, level->RoadTypes[80]);
    EXPECT_EQ(level->crossingIndex, level->RoadTypes[81]);
    EXPECT_TRUE(log.Contains("[LevelGenerator] level 81, table level 41"));
    // Growing RoadType must not change the table's list, which shows that the lookup handed out a
    // copy.
    level->RoadType.push_back(99);
    EXPECT_EQ(level->RoadTypes[80].size() + 1, level->RoadType.size());
}
