// The taxi driving its road pieces in child order, and its marker triggers.
#include "DrivingFixture.h"

#include "games/taxi/driving/CarSpawner.h"
#include "games/taxi/driving/CrossingControl.h"
#include "games/taxi/road/GenerateRoad.h"
#include "games/taxi/road/LastDestinationControl.h"
#include "games/taxi/shell/GameCanvasControl.h"

#include <limits>

namespace driving_test {
namespace {

// Builds a road of path pieces, puts a taxi on it and steps the simulation, then reads the outcome
// from the taxi's fields, the marker colliders and PlayerPrefs. A test lays its pieces before it
// creates the taxi, and sets TouchDetected to make the taxi drive rather than creep. Markers are
// reached in two ways: by driving through them, or by handing their collider straight to
// OnTriggerEnter2D, which checks one reaction without the drive. GoogleTest constructs a new
// fixture for each test, so no road or car carries over.
struct TaxiDriveTest : DrivingFixture {
    GameObject* roads = nullptr;
    taxi::TargetWalker* car = nullptr;

    // Pieces lie end to end up the y axis, piece i starting at length * i: Road(3) puts them at 0,
    // 8 and 16, and the road ends at 24. The taxi comes last, when all pieces are already children
    // of the roads object.
    void Road(int pieces, float length = 8.0f, int nodes = 3) {
        roads = GameObject::Create("Roads");
        for (int i = 0; i < pieces; ++i)
            StraightPiece(roads->transform(), length * static_cast<float>(i), length, nodes);
        car = Taxi(roads->transform());
    }

    // The tag doubles as the object's name. The box is a strip 4 wide and 0.2 high centred on y,
    // so it spans a straight road at x 0, and as a trigger it reports the taxi without blocking
    // it.
    GameObject* Marker(const std::string& tag, float y) {
        GameObject* marker = GameObject::Create(tag);
        marker->tag = tag;
        marker->transform()->SetPosition({0, y, 0});
        auto* box = marker->AddComponent<engine::BoxCollider2D>();
        box->SetSize({4, 0.2f});
        box->SetIsTrigger(true);
        return marker;
    }

    // A HUD that is never woken: the taxi reads its city and calls it.
    taxi::GameCanvasControl* Hud(int city) {
        GameObject* object = GameObject::Create("Hud");
        object->SetActive(false);
        auto* hud = object->AddComponent<taxi::GameCanvasControl>();
        hud->cityInfoIndex = city;
        // Since this HUD is not woken, the static instance is set by hand so that the taxi can
        // find it.
        taxi::GameCanvasControl::Instance = hud;
        return hud;
    }
};

TEST_F(TaxiDriveTest, HoldingDrivesEveryPieceInOrderAndStopsAtTheEnd) {
    Road(3);
    car->TouchDetected = true;
    Steps(1);
    EXPECT_EQ(car->nextRoad, 1);
    ASSERT_EQ(car->m_list.size(), 21u);
    // The loop ends when the taxi stops running; the 400 steps only bound a drive that would not
    // end.
    for (int i = 0; i < 400 && car->m_running; ++i)
        Steps(1);
    EXPECT_FALSE(car->m_running) << "no next piece";
    EXPECT_EQ(car->nextRoad, 3);
    EXPECT_NEAR(car->transform()->position().y, 24.0f, 0.05f);
    EXPECT_NEAR(car->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_EQ(car->CurrentNode(), 2);
    auto* first = roads->transform()->GetChild(0)->gameObject()->GetComponent<taxi::PathPoints>();
    EXPECT_FALSE(first->m_pathController) << "the path of a piece left behind is destroyed";
    // The distance adds up across pieces: a count restarted on each one could reach only about 8.
    EXPECT_GT(car->DistanceTraveled, 23.0f);
    EXPECT_NEAR(car->transform()->eulerAngles().z, 0.0f, 0.5f);
}

TEST_F(TaxiDriveTest, LettingGoCreepsAtTwoUnitsPerSecond) {
    Road(1, 40.0f);
    Steps(2);
    // Measured after two steps, so the start-up is left out. The next 50 steps of 0.02 s make one
    // second, and the 40 unit piece is long enough that its end plays no part.
    const float y0 = car->transform()->position().y;
    Steps(50);
    EXPECT_NEAR(car->transform()->position().y - y0, 2.0f, 0.1f);
}

TEST_F(TaxiDriveTest, TurnsTowardsItsTargetsWhenThePathBends) {
    roads = GameObject::Create("Roads");
    GameObject* piece = GameObject::Create("Piece", roads->transform());
    auto* points = piece->AddComponent<taxi::PathPoints>();
    GameObject* pathObject = GameObject::Create("Path", piece->transform());
    auto* path = pathObject->AddComponent<taxi::FollowPath>();
    path->_loop = false;
    // The handles shape the bend: the first node is left straight up towards (0, 2), the second is
    // entered from (2, 4), so the taxi has to arrive heading right.
    path->points.push_back(Node(pathObject->transform(), {0, 0, 0}, {0, -1, 0}, {0, 2, 0})->transform());
    path->points.push_back(Node(pathObject->transform(), {4, 4, 0}, {2, 4, 0}, {6, 4, 0})->transform());
    points->m_pathController = path;
    car = Taxi(roads->transform());
    car->TouchDetected = true;
    for (int i = 0; i < 300 && car->m_running; ++i)
        Steps(1);
    EXPECT_NEAR(car->transform()->position().x, 4.0f, 0.05f);
    EXPECT_NEAR(car->transform()->position().y, 4.0f, 0.05f);
    // Euler angles read back here as 0 to 360, so a heading of -90 is compared as 270.
    const float z = car->transform()->eulerAngles().z;
    EXPECT_NEAR(z, 270.0f, 20.0f) << "heading right (-90) at the end";
}

// Stored counters may hold any int: at the top they stay there, never wrapping.
TEST_F(TaxiDriveTest, AFinishAtTheTopOfTheRangeKeepsTheLevelThere) {
    Road(1, 30.0f);
    Hud(0);
    GameObject* last = GameObject::Create("Last Destination");
    last->tag = "LastDestination";
    auto* destination = last->AddComponent<taxi::LastDestinationControl>();
    destination->FinalorNormal = 0;
    destination->NormalMonumentName = std::vector<std::string>(3, "Place");
    engine::PlayerPrefs::SetInt("CurrentLevel", std::numeric_limits<int>::max());
    // With three names the usable counts are 0 to 2. The maximum lies past the list, so the finish
    // brings this counter back to 0, while the level has no list to wrap on and stays where it is.
    engine::PlayerPrefs::SetInt("NormalLocationCount", std::numeric_limits<int>::max());
    GameObject* finish = Marker("Finish", 6.0f);
    Steps(1);
    car->OnTriggerEnter2D(*finish->GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel"), std::numeric_limits<int>::max());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NormalLocationCount"), 0);
}

TEST_F(TaxiDriveTest, FinishTwiceAdvancesTheLevelAndTheDestinationCountersOnce) {
    Road(1, 30.0f);
    taxi::GameCanvasControl* hud = Hud(0);
    GameObject* last = GameObject::Create("Last Destination");
    last->tag = "LastDestination";
    auto* destination = last->AddComponent<taxi::LastDestinationControl>();
    destination->FinalorNormal = 0;
    destination->NormalMonumentName = std::vector<std::string>(3, "Place");
    engine::PlayerPrefs::SetInt("CurrentLevel", 4);
    // 2 is the last index into the three names, so the next count, 3, wraps to 0.
    engine::PlayerPrefs::SetInt("NormalLocationCount", 2);
    GameObject* finish = Marker("Finish", 6.0f);
    Steps(1);
    auto* trigger = finish->GetComponent<engine::BoxCollider2D>();
    car->OnTriggerEnter2D(*trigger);
    // The first call set LevelComplete, which makes this repeat do nothing; otherwise the level
    // would read 6 and NewYorkShown would have flipped back.
    car->OnTriggerEnter2D(*trigger);
    EXPECT_TRUE(car->LevelComplete);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel"), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NormalLocationCount"), 0) << "wraps after the last normal destination";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NewYorkShown"), 1) << "flips once per run";
    (void)hud;

    // A final destination leaves the count alone.
    destination->FinalorNormal = 1;
    // Clearing the flag lets the same marker count as the finish of another run. The location
    // count would now read 1 if a final destination advanced it, and NewYorkShown flips back to 0.
    car->LevelComplete = false;
    car->OnTriggerEnter2D(*trigger);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NormalLocationCount"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NewYorkShown"), 0);
}

TEST_F(TaxiDriveTest, DrivingThroughTheMarkersRaisesTheirTriggers) {
    Road(1, 30.0f);
    GameObject* start = Marker("Start", 3.0f);
    GameObject* pickUp = Marker("PickUp", 6.0f);
    GameObject* stop = Marker("Stop", 9.0f);
    car->TouchDetected = true;
    for (int i = 0; i < 200 && !car->stopAction; ++i)
        Steps(1);
    // A marker that has acted has its collider switched off, so it cannot fire again while the
    // taxi is still over it.
    EXPECT_FALSE(start->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(pickUp->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(stop->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(car->pickUpAction);
    EXPECT_TRUE(car->stopAction);
    EXPECT_FLOAT_EQ(car->m_speed, 0.0f) << "halted at the stop";
    const float y = car->transform()->position().y;
    // TouchDetected is still true here, so it is stopAction that keeps the speed at 0.
    Steps(20);
    EXPECT_NEAR(car->transform()->position().y, y, 1e-3f) << "holding does not move a halted taxi";
}

TEST_F(TaxiDriveTest, PickUpsStartTheStretchAheadAndStopTheOneBehind) {
    Road(1, 30.0f);
    auto* road = roads->AddComponent<taxi::GenerateRoad>();
    std::vector<taxi::CrossingControl*> crossings;
    for (int k = 0; k < taxi::GenerateRoad::SEGMENT_LISTS; ++k) {
        GameObject* crossing = GameObject::Create("Crossing");
        // The crossings stand at x 100, well clear of the taxi on its road at x 0.
        crossing->transform()->SetPosition({100.0f, 100.0f * static_cast<float>(k), 0});
        GameObject* lane = GameObject::Create("Lane", crossing->transform());
        auto* spawner = lane->AddComponent<taxi::CarSpawner>();
        spawner->EnemmyCars = taxi::DrivingContent::LaneVehicles(holder->transform(), k);
        // The vehicles must be assigned first, because the set-up picks the kinds to spawn from
        // them.
        spawner->SetUpForLevel(1);
        auto* control = crossing->AddComponent<taxi::CrossingControl>();
        control->CarSpawners = {spawner};
        road->SegmentList(k)->push_back(control);
        crossings.push_back(control);
    }
    auto lane = [&](int k) { return crossings[static_cast<std::size_t>(k)]->CarSpawners[0].get(); };
    // Each spawn schedules the next one by name, which is what IsInvoking reports below. The loop
    // relies on there being at least five segment lists.
    for (int k = 0; k < 5; ++k)
        lane(k)->SpawnCar(); // all running
    // Two passengers are already done, so this pick-up makes three: stretch 3 starts, and stretch
    // 1, two behind, stops.
    car->menPicked = 2;
    car->MenDropped = 2;
    GameObject* pickUp = Marker("PickUp", 6.0f);
    Steps(1);
    // Stretch 3 is silenced first, so that a pending spawn afterwards can only come from the
    // pick-up.
    lane(3)->stopSpawnCar();
    car->OnTriggerEnter2D(*pickUp->GetComponent<engine::BoxCollider2D>());
    EXPECT_TRUE(lane(3)->IsInvoking("SpawnCar")) << "the third passenger's pick-up starts stretch 3";
    EXPECT_FALSE(lane(1)->IsInvoking("SpawnCar")) << "and stops stretch 1";
    EXPECT_TRUE(lane(2)->IsInvoking("SpawnCar"));
    EXPECT_TRUE(lane(0)->IsInvoking("SpawnCar"));
}

TEST_F(TaxiDriveTest, AfterACrashTheLinesAndStopsAreIgnoredButTheStartActs) {
    Road(1, 30.0f);
    Steps(1);
    car->GameOver = true;
    GameObject* pickUp = Marker("PickUp", 6.0f);
    GameObject* stop = Marker("Stop", 9.0f);
    GameObject* start = Marker("Start", 3.0f);
    Steps(1);
    car->OnTriggerEnter2D(*pickUp->GetComponent<engine::BoxCollider2D>());
    car->OnTriggerEnter2D(*stop->GetComponent<engine::BoxCollider2D>());
    car->OnTriggerEnter2D(*start->GetComponent<engine::BoxCollider2D>());
    EXPECT_FALSE(car->pickUpAction);
    EXPECT_FALSE(car->stopAction);
    // The collider left enabled shows that the pick-up was skipped altogether, whereas the start
    // still switched its own off.
    EXPECT_TRUE(pickUp->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(start->GetComponent<engine::BoxCollider2D>()->enabled());
}

} // namespace
} // namespace driving_test

namespace driving_test {
namespace {

TEST_F(TaxiDriveTest, AWalkerThatIsNoTaxiFollowsItsOnePathAtItsOwnSpeedAndStops) {
    GameObject* pathObject = GameObject::Create("Lane");
    auto* path = pathObject->AddComponent<taxi::FollowPath>();
    path->_loop = false;
    path->points.push_back(Node(pathObject->transform(), {0, 0, 0}, {0, -1, 0}, {0, 1, 0})->transform());
    path->points.push_back(Node(pathObject->transform(), {0, 5, 0}, {0, 4, 0}, {0, 6, 0})->transform());
    GameObject* walkerObject = GameObject::Create("Walker");
    // The walker stays inactive until its path and speed are set, so it wakes with both in place.
    walkerObject->SetActive(false);
    auto* walker = walkerObject->AddComponent<taxi::TargetWalker>();
    walker->m_pathController = path;
    walker->EnemyCarSpeed = 5.0f;
    walkerObject->SetActive(true);
    // 25 steps at 5 units per second are nominally 2.5 units, of which about 2 are covered. The 50
    // further steps are more than enough for the 5 unit path.
    Steps(25);
    EXPECT_TRUE(walker->m_running);
    // A step that reaches a point does not move, so the walk lags its nominal speed.
    EXPECT_NEAR(walkerObject->transform()->position().y, 2.0f, 0.3f);
    Steps(50);
    EXPECT_FALSE(walker->m_running);
    EXPECT_NEAR(walkerObject->transform()->position().y, 5.0f, 1e-3f);
}

TEST_F(TaxiDriveTest, AManualStopHaltsAtItsPoint) {
    Road(1, 10.0f, 2);
    car->manualMoveNode = true;
    // Point 4 lies about 4 units up this 10 unit piece. Held for 200 steps, or 4 seconds, the taxi
    // would run to the end if the manual stop did not halt it there and clear its own flag.
    car->manualNextNode = 4;
    car->TouchDetected = true;
    Steps(200);
    EXPECT_FALSE(car->m_running);
    EXPECT_FALSE(car->manualMoveNode);
    EXPECT_NEAR(car->transform()->position().y, 4.0f, 0.25f);
}

} // namespace
} // namespace driving_test
