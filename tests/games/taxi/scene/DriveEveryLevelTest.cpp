// Every level laid in the whole scene and driven to its finish with the
// screen held and the traffic off: every passenger is delivered.
#include "TaxiSceneFixture.h"

#include "games/taxi/road/LevelGenerator.h"

struct DriveEveryLevel : TaxiSceneFixture, ::testing::WithParamInterface<int> {};

TEST_P(DriveEveryLevel, HeldToTheFinishDeliversEveryPassenger) {
    const int level = GetParam();
    Open(level, level);
    TrafficOff();
    const int passengers = static_cast<int>(Car().MenToPickUpList.size());
    ASSERT_GE(passengers, 1);
    Hold(true);
    // Well above the longest level's time: 72 segments at 20 units a second
    // plus five stops.
    for (int step = 0; step < 240 && !Car().LevelComplete; ++step)
        Wait(0.5f, 30.0f);
    ASSERT_TRUE(Car().LevelComplete) << "stopped at " << Car().transform()->position().x << ", "
                                     << Car().transform()->position().y << " after " << Car().MenDropped
                                     << " deliveries";
    EXPECT_FALSE(Car().GameOver);
    EXPECT_EQ(Car().menPicked, passengers);
    EXPECT_EQ(Car().MenDropped, passengers);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel", 0), level + 1);
}

INSTANTIATE_TEST_SUITE_P(AllSixty, DriveEveryLevel, ::testing::Range(1, 61));
