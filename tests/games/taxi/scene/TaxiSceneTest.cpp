// The scene "Game": its run objects, their names and wiring, the garage's
// stored defaults, the level laid at start.
#include "TaxiSceneFixture.h"

#include "games/taxi/driving/LocationControl.h"
#include "games/taxi/road/LastDestinationControl.h"
#include "games/taxi/road/LevelGenerator.h"

using engine::GameObject;

TEST_F(TaxiSceneFixture, TheSceneCreatesNamesAndWiresTheRunObjects) {
    Open();
    for (const char* name :
         {"Car", "Level Generator", "Roads", "Man Spawner", "Last Destination", "Location Generator", "Pick Up Points",
          "Drop Off Points", "Crossings", "Decos", "Enemy Cars", "Initial Road 1", "Initial Road 2"})
        EXPECT_NE(GameObject::Find(name), nullptr) << name;
    EXPECT_EQ(Car().Roads.get(), Roads().transform());
    EXPECT_EQ(Roads().transform()->childCount(), 9);
    EXPECT_TRUE(log.Contains("[LevelGenerator] level 1, table level 1"));
    // Both reads give a fallback that differs from the expected value, so they pass only if the
    // scene really wrote the keys.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NormalCar0", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CarType", ""), "NormalCar");
}

// The fixture's constructor has already put the in-memory store in place, so a kind written before
// Open is there when the scene applies its defaults. The first normal car is still granted, as the
// second check shows.
TEST_F(TaxiSceneFixture, AStoredCarKindStays) {
    engine::PlayerPrefs::SetString("CarType", "VideoCar");
    Open();
    EXPECT_EQ(engine::PlayerPrefs::GetString("CarType", ""), "VideoCar");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NormalCar0", 0), 1);
}

TEST_F(TaxiSceneFixture, TheLastDestinationIsPlacedBesideTheLastDropOff) {
    // Level 5 ends at New York's monument, level 4 at a normal place.
    for (int level : {5, 4}) {
        // Only the first pass, level 5, goes through the hub; the level 4 pass loads the scene
        // again in the same engine, so the hub is not built twice.
        Open(level, 1, level == 5);
        GameObject* destination = GameObject::FindWithTag("LastDestination");
        ASSERT_NE(destination, nullptr);
        auto* control = destination->GetComponent<taxi::LastDestinationControl>();
        EXPECT_TRUE(control->set);
        EXPECT_EQ(control->FinalorNormal, level == 5 ? 1 : 0);
        auto* label = destination->GetComponentInChildren<taxi::LocationControl>(true);
        ASSERT_NE(label, nullptr);
        // The delayed effect belongs to the monument alone: level 5 has FinalorNormal 1 and a
        // pending call, level 4 has 0 and none.
        EXPECT_EQ(control->IsInvoking("PlayParticelEffect"), level == 5);
    }
}
