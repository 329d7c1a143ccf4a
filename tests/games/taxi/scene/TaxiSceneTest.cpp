// The scene "Game": its run objects, their names and wiring, the garage's
// stored defaults, the level laid at start.
#include "TaxiSceneFixture.h"

#include "games/taxi/road/LevelGenerator.h"

using engine::GameObject;

TEST_F(TaxiSceneFixture, TheSceneCreatesNamesAndWiresTheRunObjects) {
    Open();
    for (const char* name : {"Car", "Level Generator", "Roads", "Man Spawner", "Last Destination",
                             "Location Generator", "Pick Up Points", "Drop Off Points", "Crossings", "Decos",
                             "Enemy Cars", "Initial Road 1", "Initial Road 2"})
        EXPECT_NE(GameObject::Find(name), nullptr) << name;
    EXPECT_EQ(Car().Roads.get(), Roads().transform());
    EXPECT_EQ(Roads().transform()->childCount(), 9);
    EXPECT_TRUE(log.Contains("[LevelGenerator] level 1, table level 1"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NormalCar0", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CarType", ""), "NormalCar");
}
