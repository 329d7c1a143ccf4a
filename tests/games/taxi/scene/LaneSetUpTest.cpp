// The lanes of the laid crossings take their kinds and intervals from the
// stored level: levels 1, 30 and 200.
#include "TaxiSceneFixture.h"

#include "games/taxi/driving/CarSpawner.h"

using taxi::CrossingControl;

// Reads the lanes directly after placing the crossings, with no frame in between, so kinds and
// intervals must be set as soon as a crossing is placed.
TEST_F(TaxiSceneFixture, LanesScaleWithTheStoredLevel) {
    struct Case {
        int level;
        std::size_t kinds;
        float min, max, consecutiveMin, consecutiveMax;
    };
    // Higher levels shorten both ends of the interval. From level 30 on, lanes of a consecutive
    // pair take 1.2 times the minimum and 1.1 times the maximum: 1.4 becomes 1.68 and 2.4 becomes
    // 2.64. At level 1 they equal the single lane.
    for (const Case& c : {Case{1, 9, 1.6f, 2.6f, 1.6f, 2.6f}, Case{30, 12, 1.4f, 2.4f, 1.68f, 2.64f},
                          Case{200, 12, 1.1f, 2.1f, 1.32f, 2.31f}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Open(c.level, 1, false);
        // A single lane (entry 0) and a consecutive pair (entry 7), placed now.
        engine::GameObject* single = engine::Instantiate(Roads().crossings[0].get(), nullptr);
        engine::GameObject* pair = engine::Instantiate(Roads().crossings[7].get(), nullptr);
        auto* lane = single->GetComponent<CrossingControl>()->CarSpawners[0].get();
        ASSERT_NE(lane, nullptr);
        EXPECT_EQ(lane->CarsToSpawn.size(), c.kinds);
        // The range has to match the number of kinds in the list, 9 or 12.
        EXPECT_EQ(lane->spawnRange, static_cast<int>(c.kinds));
        EXPECT_NEAR(lane->spawnRateMin, c.min, 1e-4f);
        EXPECT_NEAR(lane->SpawnRateMax, c.max, 1e-4f);
        for (const auto& consecutive : pair->GetComponent<CrossingControl>()->CarSpawners) {
            EXPECT_TRUE(consecutive->consecutiveSpawner);
            EXPECT_NEAR(consecutive->spawnRateMin, c.consecutiveMin, 1e-4f);
            EXPECT_NEAR(consecutive->SpawnRateMax, c.consecutiveMax, 1e-4f);
        }
    }
}
