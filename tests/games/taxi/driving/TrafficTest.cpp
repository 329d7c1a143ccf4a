// Crossing traffic: lanes set up by level, pooled vehicles, trains, the
// heading of a body angle, the crash and the crossing it records.
#include "DrivingFixture.h"

#include "games/taxi/driving/CarSpawner.h"
#include "games/taxi/driving/CrossingControl.h"
#include "games/taxi/driving/EnemyCarControl.h"
#include "games/taxi/driving/EnemyCarDetector.h"
#include "games/taxi/driving/EnemyCarFollowScript.h"
#include "games/taxi/driving/TrainSpwaner.h"
#include "games/taxi/road/PickUpGameManager.h"

#include "engine/core/Quaternion.h"
#include "engine/physics2d/Collider2D.h"

namespace driving_test {
namespace {

using taxi::CarSpawner;
using taxi::CrossingControl;
using taxi::EnemyCarControl;

// Sets up crossings whose lanes spawn vehicles or trains, and checks the spawn timing, headings,
// pooling and crashes. Vehicles come from templates made under the fixture's holder; a lane is set
// up for a level, listed on its CrossingControl and given the shared container and, where a crash
// matters, the taxi. Most tests call SpawnCar and then stopSpawnCar at once, since each spawn
// schedules the next and an extra vehicle would upset the counts. The level is read from
// PlayerPrefs, so a test that depends on it stores it before building the crossing.
struct TrafficTest : DrivingFixture {
    GameObject* container = nullptr;
    TrafficTest() { container = GameObject::Create("Enemy Cars"); }

    // A crossing with one lane at `at`, turned by `angle`, wired to the container.
    CrossingControl* Crossing(const Vector3& at, float angle, int lane = 0, taxi::TargetWalker* car = nullptr) {
        GameObject* crossing = GameObject::Create("Crossing");
        GameObject* laneObject = GameObject::Create("Lane", crossing->transform());
        laneObject->transform()->SetPosition(at);
        // The lane's rotation sets the driving direction: 0 is up, -90 is +x, 90 is -x and 180 is
        // down.
        laneObject->transform()->SetRotation(engine::Quaternion::Euler(0, 0, angle));
        auto* spawner = laneObject->AddComponent<CarSpawner>();
        spawner->EnemmyCars = taxi::DrivingContent::LaneVehicles(holder->transform(), lane);
        spawner->SetUpForLevel(engine::PlayerPrefs::GetInt("CurrentLevel"));
        auto* control = crossing->AddComponent<CrossingControl>();
        // The lane is listed before the parameters are passed in, so that the crossing already
        // knows it at that point. The car may be null for tests without a taxi.
        control->CarSpawners = {spawner};
        control->setCrossingParameters(container, car);
        return control;
    }

    // A game manager that is never woken: the traffic records the crash on it.
    taxi::PickUpGameManager* Manager() {
        GameObject* object = GameObject::Create("Manager");
        object->SetActive(false);
        auto* manager = object->AddComponent<taxi::PickUpGameManager>();
        // The object stays inactive, so the instance is registered by hand for the traffic to
        // find.
        taxi::PickUpGameManager::Instance = manager;
        return manager;
    }
};

TEST_F(TrafficTest, LanesTakeMoreKindsAndShorterGapsWithTheLevel) {
    struct Case {
        int level;
        bool consecutive;
        bool truck;
        int kinds;
        float min, max;
    };
    // Kinds grow from 9 at level 1 to 11 at level 10 and 12 at level 30, and a truck lane has one
    // more. Both gap bounds shrink by 0.2 at level 30 and by 0.5 at level 200. Consecutive lanes
    // at level 200 stretch them again, 1.1 * 1.2 = 1.32 and 2.1 * 1.1 = 2.31, but at level 1 they
    // keep the plain 1.6 to 2.6.
    const Case cases[] = {
        {1, false, false, 9, 1.6f, 2.6f},     {1, true, true, 10, 1.6f, 2.6f},   {10, false, false, 11, 1.6f, 2.6f},
        {30, false, false, 12, 1.4f, 2.4f},   {30, false, true, 13, 1.4f, 2.4f}, {200, false, false, 12, 1.1f, 2.1f},
        {200, true, false, 12, 1.32f, 2.31f},
    };
    for (const Case& c : cases) {
        GameObject* lane = GameObject::Create("Lane");
        auto* spawner = lane->AddComponent<CarSpawner>();
        spawner->EnemmyCars = taxi::DrivingContent::LaneVehicles(holder->transform(), 0);
        spawner->consecutiveSpawner = c.consecutive;
        spawner->spawnTruck = c.truck;
        spawner->SetUpForLevel(c.level);
        EXPECT_EQ(spawner->spawnRange, c.kinds) << c.level;
        EXPECT_NEAR(spawner->spawnRateMin, c.min, 1e-4f) << c.level;
        EXPECT_NEAR(spawner->SpawnRateMax, c.max, 1e-4f) << c.level;
        if (c.truck) {
            // The truck is the last entry of the lane's vehicles, and it has to be among the kinds
            // picked, not merely counted.
            EXPECT_NE(std::find(spawner->CarsToSpawn.begin(), spawner->CarsToSpawn.end(), spawner->EnemmyCars.back()),
                      spawner->CarsToSpawn.end());
        }
    }
}

TEST_F(TrafficTest, AFixedLaneKeepsItsIntervalsAndTheCrossingMarksItsLanesConsecutive) {
    GameObject* crossing = GameObject::Create("Crossing");
    // Kept inactive while it is wired up: waking the crossing is what passes the consecutive flag
    // to its lanes and sets them up for the stored level.
    crossing->SetActive(false);
    auto* control = crossing->AddComponent<CrossingControl>();
    control->multiSpawner = true;
    control->consecutiveSpawner = true;
    GameObject* lane = GameObject::Create("Lane", crossing->transform());
    auto* spawner = lane->AddComponent<CarSpawner>();
    spawner->EnemmyCars = taxi::DrivingContent::LaneVehicles(holder->transform(), 0);
    control->CarSpawners = {spawner};
    engine::PlayerPrefs::SetInt("CurrentLevel", 200);
    crossing->SetActive(true);
    EXPECT_TRUE(spawner->consecutiveSpawner);
    EXPECT_NEAR(spawner->spawnRateMin, 1.32f, 1e-4f);

    spawner->fixedSpwanRate = true;
    spawner->spawnRateMin = 3.0f;
    spawner->SpawnRateMax = 4.0f;
    // With a fixed rate, neither the level set-up nor a rate change may touch the 3 to 4 interval.
    spawner->SetUpForLevel(200);
    spawner->ChangeSpawnRate(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(spawner->spawnRateMin, 3.0f);
    spawner->fixedSpwanRate = false;
    spawner->ChangeSpawnRate(0.5f, 0.5f);
    // The reduction is taken from the base gaps of 1.6 and 2.6, not from the 3 and 4 still stored:
    // 1.6 - 0.5 = 1.1, then times 1.2 for a consecutive lane. Working from the stored 3 would give
    // 3.0 instead.
    EXPECT_NEAR(spawner->spawnRateMin, 1.1f * 1.2f, 1e-4f);
    EXPECT_NEAR(spawner->SpawnRateMax, 2.1f * 1.1f, 1e-4f);
}

TEST_F(TrafficTest, ASlowVehicleLeavesTheLongestGap) {
    engine::PlayerPrefs::SetInt("CurrentLevel", 1);
    CarSpawner* lane = Crossing({50, 0, 0}, -90.0f)->CarSpawners[0].get();
    // The speed is drawn at random, so 40 spawns make it likely that both the slow and the fast
    // half turn up.
    for (int i = 0; i < 40; ++i) {
        lane->MinCarSpeed = 4.0f;
        lane->MaxCarSpeed = 4.5f; // always below the middle of [4, 6]...
        lane->SpawnCar();
        lane->stopSpawnCar();
        // ...of its own bounds only: the middle here is 4.25.
        const bool slow = lane->EnemyCar->GetComponent<EnemyCarControl>()->speed < 4.25f;
        if (slow) {
            // A vehicle in the slower half gets the longest gap, 2.6 at level 1; the others only
            // have to stay within 1.6 to 2.6.
            EXPECT_FLOAT_EQ(lane->SpawnRate, 2.6f);
        }
        EXPECT_GE(lane->SpawnRate, 1.6f);
        EXPECT_LE(lane->SpawnRate, 2.6f);
    }
}

TEST_F(TrafficTest, VehiclesAreDrivenAcrossByTheirHeadingAndFollowTheOneInFront) {
    CrossingControl* crossing = Crossing({-20, 50, 0}, -90.0f);
    CarSpawner* lane = crossing->CarSpawners[0].get();
    lane->SpawnCar();
    lane->stopSpawnCar();
    GameObject* first = lane->EnemyCar.get();
    Steps(60);
    EXPECT_NEAR(first->transform()->position().y, 50.0f, 1e-3f) << "nothing falls";
    // 60 steps are 1.2 s, so even a slow vehicle has covered more than one unit by now.
    EXPECT_GT(first->transform()->position().x, -20.0f + 1.0f) << "driving +x";
    auto* firstControl = first->GetComponent<EnemyCarControl>();
    EXPECT_EQ(firstControl->directionVector, engine::Vector2(1, 0));

    lane->SpawnCar();
    lane->stopSpawnCar();
    auto* second = lane->EnemyCar->GetComponent<EnemyCarControl>();
    EXPECT_EQ(second->previousCarEnemyControl.get(), firstControl);
    // Placed 2 units behind along the driving direction, which is inside the following distance.
    second->transform()->SetPosition(first->transform()->position() - Vector3(2.0f, 0, 0));
    firstControl->speed = 1.25f;
    firstControl->FixedSpeed = 1.25f;
    Steps(1);
    EXPECT_FLOAT_EQ(second->speed, 1.25f) << "within 2.5 units it takes the speed of the one in front";
}

TEST_F(TrafficTest, HeadingsReadFromBodyAnglesInEitherHalfTurn) {
    struct Case {
        float angle;
        engine::Vector2 direction;
    };
    // The same heading can be read as -90 or 270, and as 180 or -180, so both forms must give the
    // same vector. 179.9 still counts as down, and 45 gives plain up rather than a diagonal.
    const Case cases[] = {{-90, {1, 0}},   {270, {1, 0}},     {90, {-1, 0}}, {-270, {-1, 0}}, {180, {0, -1}},
                          {-180, {0, -1}}, {179.9f, {0, -1}}, {0, {0, 1}},   {45, {0, 1}}};
    for (const Case& c : cases)
        EXPECT_EQ(EnemyCarControl::DirectionFromAngle(c.angle), c.direction) << c.angle;

    // A lane turned half round drives down whatever sign its body angle reads with.
    CarSpawner* lane = Crossing({30, 30, 0}, 180.0f)->CarSpawners[0].get();
    lane->SpawnCar();
    lane->stopSpawnCar();
    Steps(40);
    EXPECT_EQ(lane->EnemyCar->GetComponent<EnemyCarControl>()->directionVector, engine::Vector2(0, -1));
    EXPECT_LT(lane->EnemyCar->transform()->position().y, 30.0f);
}

TEST_F(TrafficTest, VehiclesArePooledAndADestroyedOneIsMadeAnew) {
    CarSpawner* lane = Crossing({-40, -40, 0}, -90.0f)->CarSpawners[0].get();
    // One pass through the kinds fills the pool, so the spawn after it has to take the vehicle in
    // slot 0 again.
    const int kinds = lane->spawnRange;
    for (int i = 0; i < kinds; ++i)
        lane->SpawnCar();
    lane->stopSpawnCar();
    ASSERT_EQ(static_cast<int>(lane->CarsSpawned.size()), kinds);
    GameObject* pooled = lane->CarsSpawned[0].get();
    lane->SpawnCar();
    lane->stopSpawnCar();
    EXPECT_EQ(lane->EnemyCar.get(), pooled) << "the pool cycles";
    EXPECT_EQ(static_cast<int>(lane->CarsSpawned.size()), kinds);

    engine::Destroy(lane->CarsSpawned[1].get());
    // Destruction takes effect during the step; only then does the reference in slot 1 read as
    // null. Slot 0 was reused above, so slot 1 is next in turn.
    Steps(1);
    lane->SpawnCar();
    lane->stopSpawnCar();
    ASSERT_TRUE(lane->EnemyCar);
    EXPECT_TRUE(lane->EnemyCar->activeSelf());
    EXPECT_EQ(lane->CarsSpawned[1].get(), lane->EnemyCar.get()) << "a new vehicle in the destroyed one's slot";
    EXPECT_EQ(static_cast<int>(lane->CarsSpawned.size()), kinds);
}

TEST_F(TrafficTest, TheFirstCrossingToHitTheTaxiStaysRecorded) {
    taxi::PickUpGameManager* manager = Manager();
    GameObject* roads = GameObject::Create("Roads");
    StraightPiece(roads->transform(), 0, 40);
    taxi::TargetWalker* car = Taxi(roads->transform());
    CrossingControl* first = Crossing({-4, 3, 0}, -90.0f, 0, car);
    // Spawning runs for just one step, which keeps the traffic to the vehicles of that moment and
    // leaves a single hit to record.
    first->StartSpawningCar();
    Steps(1);
    first->StopSpawningCar();
    // The taxi is not held, so it creeps up to the lane at y 3 in about 1.5 s, well within the 200
    // steps.
    for (int i = 0; i < 200 && !car->GameOver; ++i)
        Steps(1);
    ASSERT_TRUE(car->GameOver);
    EXPECT_TRUE(car->DeadCrossingSet);
    EXPECT_EQ(manager->DeadCrossing.get(), first);
    ASSERT_EQ(manager->HitByCarEnemy.size(), 1u);
    EXPECT_FALSE(car->m_running);
    EXPECT_TRUE(engine::GameObject::Find("CollisionCircle"));

    // A second crash in the same run changes nothing recorded.
    car->GameOver = false;
    // The taxi has stopped, so the second lane is laid at its present height and comes from the
    // right, at 90 degrees.
    CrossingControl* second = Crossing({4, car->transform()->position().y, 0}, 90.0f, 1, car);
    second->StartSpawningCar();
    Steps(1);
    second->StopSpawningCar();
    for (int i = 0; i < 200 && manager->HitByCarEnemy.size() < 2; ++i)
        Steps(1);
    EXPECT_EQ(manager->HitByCarEnemy.size(), 2u);
    EXPECT_EQ(manager->DeadCrossing.get(), first);

    first->destoryTheCrossingCar();
    // The vehicles are gone after this step, and their references in the lane's list then read as
    // null.
    Steps(1);
    for (const auto& vehicle : first->CarSpawners[0]->CarsSpawned)
        EXPECT_FALSE(vehicle);
    EXPECT_FALSE(first->CarSpawners[0]->IsInvoking("SpawnCar"));
}

TEST_F(TrafficTest, FlyOverVehiclesPassOverTheTaxi) {
    taxi::PickUpGameManager* manager = Manager();
    GameObject* roads = GameObject::Create("Roads");
    StraightPiece(roads->transform(), 0, 40);
    taxi::TargetWalker* car = Taxi(roads->transform());
    // The lane and road are laid out as in the crash test, so it is the fly-over flag that spares
    // the taxi.
    CrossingControl* crossing = Crossing({-4, 3, 0}, -90.0f, 0, car);
    CarSpawner* lane = crossing->CarSpawners[0].get();
    // Set before the spawn, because that is when the vehicle becomes a trigger, moves to layer 0
    // and grows to 1.1 times its size.
    lane->isFlyOver = true;
    lane->SpawnCar();
    lane->stopSpawnCar();
    GameObject* vehicle = lane->EnemyCar.get();
    EXPECT_TRUE(vehicle->GetComponent<engine::Collider2D>()->isTrigger());
    EXPECT_EQ(vehicle->layer(), 0);
    EXPECT_NEAR(vehicle->transform()->localScale().x, 1.1f, 1e-5f);
    Steps(200);
    EXPECT_FALSE(car->GameOver);
    EXPECT_FALSE(manager->DeadCrossing);
    EXPECT_GT(vehicle->transform()->position().x, 4.0f) << "it went right across";
}

TEST_F(TrafficTest, TrainsAlternateTwoPerTrackAndStartAsTriggers) {
    GameObject* crossing = GameObject::Create("RailCrossing");
    GameObject* trackObject = GameObject::Create("Track", crossing->transform());
    trackObject->transform()->SetPosition({0, 60, 0});
    auto* track = trackObject->AddComponent<taxi::TrainSpwaner>();
    track->train = taxi::DrivingContent::TrainTemplate(holder->transform());
    track->rotation = -90;
    auto* control = crossing->AddComponent<CrossingControl>();
    // This crossing has no car lanes; starting and stopping it acts on the track alone.
    control->CarSpawners.clear();
    control->TS = track;
    control->setCrossingParameters(container, nullptr);
    control->StartSpawningCar();
    ASSERT_EQ(track->Trains.size(), 1u);
    GameObject* train = track->Trains[0].get();
    EXPECT_NEAR(train->transform()->position().x, -6.0f, 1e-4f) << "rotation -90 starts 6 units towards -x";
    EXPECT_TRUE(train->GetComponent<engine::Collider2D>()->isTrigger());
    control->StopSpawningCar();
    // The crossing has already sent out the first train, so these are the second and the third.
    // Only two are kept, and the third call brings back the one in slot 0.
    track->SpawnTrain();
    track->SpawnTrain();
    control->StopSpawningCar();
    EXPECT_EQ(track->Trains.size(), 2u);
    EXPECT_EQ(track->newtrain.get(), train) << "the third train is the first again";
    EXPECT_FALSE(track->IsInvoking("SpawnTrain"));

    // A destroyed train is replaced in its slot rather than reused.
    engine::Destroy(track->Trains[1].get());
    Steps(1);
    track->SpawnTrain();
    control->StopSpawningCar();
    ASSERT_TRUE(track->newtrain);
    EXPECT_EQ(track->Trains[1].get(), track->newtrain.get());
    EXPECT_TRUE(track->newtrain->activeSelf());
}

} // namespace
} // namespace driving_test

namespace driving_test {
namespace {

TEST_F(TrafficTest, CurvedLaneVehiclesFollowTheLaneAreAlwaysNewAndVanishAtTheFarSide) {
    GameObject* crossing = GameObject::Create("CurvedCrossing");
    GameObject* laneObject = GameObject::Create("Lane", crossing->transform());
    laneObject->transform()->SetPosition({20, 20, 0});
    GameObject* pathObject = GameObject::Create("Path", crossing->transform());
    auto* path = pathObject->AddComponent<taxi::FollowPath>();
    path->_loop = false;
    // The curve leaves (20, 20) upwards and reaches (24, 24) heading right, so a vehicle following
    // it gains height before it gains much x.
    path->points.push_back(Node(pathObject->transform(), {20, 20, 0}, {20, 19, 0}, {20, 22, 0})->transform());
    path->points.push_back(Node(pathObject->transform(), {24, 24, 0}, {22, 24, 0}, {26, 24, 0})->transform());
    auto* spawner = laneObject->AddComponent<CarSpawner>();
    spawner->EnemmyCars = taxi::DrivingContent::LaneVehicles(holder->transform(), 0);
    // The path and the follow flag are set before any spawn, so that each vehicle starts out with
    // its follow script enabled.
    spawner->followPath = true;
    spawner->m_pathController = path;
    spawner->SetUpForLevel(1);
    auto* control = crossing->AddComponent<CrossingControl>();
    control->CarSpawners = {spawner};
    control->setCrossingParameters(container, nullptr);
    GameObject* destroyer = GameObject::Create("Destroyer");
    destroyer->tag = "EnemyCarDestroyer";
    // The destroyer stands 1.5 units beyond the end of the path, in line with the final heading.
    destroyer->transform()->SetPosition({25.5f, 24, 0});
    auto* box = destroyer->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);

    for (int i = 0; i < spawner->spawnRange; ++i)
        spawner->SpawnCar();
    spawner->stopSpawnCar();
    EXPECT_EQ(static_cast<int>(spawner->CarsSpawned.size()), spawner->spawnRange) << "always new";
    EXPECT_EQ(spawner->currentSpawnNumber, 1) << "after a pass through the kinds the next is kind 1";
    // Held as a Ref and not as a raw pointer, so that it reads as null once the vehicle has been
    // destroyed.
    engine::Ref<GameObject> vehicle = spawner->EnemyCar;
    EXPECT_TRUE(vehicle->GetComponent<EnemyCarControl>()->followPath);
    EXPECT_TRUE(vehicle->GetComponent<taxi::EnemyCarFollowScript>()->enabled());
    Steps(30);
    ASSERT_TRUE(vehicle);
    EXPECT_GT(vehicle->transform()->position().x, 20.2f);
    EXPECT_GT(vehicle->transform()->position().y, 20.5f);
    Steps(150);
    EXPECT_FALSE(vehicle) << "destroyed at the far side";
}

TEST_F(TrafficTest, TheDetectorBeepsOncePerVehicleAndNeverForFlyOvers) {
    GameObject* roads = GameObject::Create("Roads");
    StraightPiece(roads->transform(), 0, 40);
    taxi::TargetWalker* car = Taxi(roads->transform());
    // The taxi is held still at the start, and again after the first step, so that the vehicles
    // placed around it stay at known distances.
    car->m_running = false;
    auto* detector = car->GetComponent<taxi::EnemyCarDetector>();
    Steps(1);
    car->m_running = false;
    const auto kinds = taxi::DrivingContent::LaneVehicles(holder->transform(), 0);
    GameObject* near = engine::Instantiate(kinds[0].get(), Vector3(0, 2.2f, 0), engine::Quaternion::identity());
    Steps(1);
    // The beep itself is not observed; the vehicle the detector last recorded stands in for it.
    EXPECT_EQ(detector->RayCastHitCar.get(), near);
    GameObject* flyOver = engine::Instantiate(kinds[1].get(), Vector3(1.0f, 0.2f, 0), engine::Quaternion::identity());
    // Layer 0 and a trigger collider are what a fly-over spawn gives its vehicle, so this one
    // imitates it without a lane.
    flyOver->SetLayer(0);
    flyOver->GetComponent<engine::Collider2D>()->SetIsTrigger(true);
    // The vehicle in front is removed, so the fly-over is the only one left near the taxi while
    // the detector looks again.
    engine::Destroy(near);
    Steps(2);
    EXPECT_NE(detector->RayCastHitCar.get(), flyOver);
    GameObject* side = engine::Instantiate(kinds[2].get(), Vector3(-1.2f, 0, 0), engine::Quaternion::identity());
    Steps(1);
    EXPECT_EQ(detector->RayCastHitCar.get(), side);
    car->GameOver = true;
    // Placed as far to the right as the last one was to the left, where a vehicle was noticed;
    // only the crash makes the difference.
    GameObject* late = engine::Instantiate(kinds[3].get(), Vector3(1.2f, 0, 0), engine::Quaternion::identity());
    engine::Destroy(side);
    Steps(2);
    EXPECT_NE(detector->RayCastHitCar.get(), late) << "no beeps after a crash";
}

TEST_F(TrafficTest, TrainsTurnSolidAndBackOnTheirSwitchTriggers) {
    GameObject* train = engine::Instantiate(taxi::DrivingContent::TrainTemplate(holder->transform()), nullptr);
    auto* control = train->GetComponent<EnemyCarControl>();
    auto* collider = train->GetComponent<engine::Collider2D>();
    EXPECT_TRUE(collider->isTrigger());
    GameObject* enabler = GameObject::Create("Enabler");
    // One object plays all three switches by changing its tag. The triggers are called directly,
    // so neither positions nor steps matter.
    enabler->tag = "TrainCollisionEnabler";
    auto* enablerBox = enabler->AddComponent<engine::BoxCollider2D>();
    control->OnTriggerEnter2D(*enablerBox);
    EXPECT_FALSE(collider->isTrigger());
    enabler->tag = "TrainCollisionDisabler";
    control->OnTriggerEnter2D(*enablerBox);
    EXPECT_TRUE(collider->isTrigger());
    enabler->tag = "EnemyCarDestroyer";
    control->OnTriggerEnter2D(*enablerBox);
    // A train is only deactivated at the destroyer, as its track sends the same two out in turn,
    // while a vehicle on a curved lane is destroyed there.
    EXPECT_FALSE(train->activeSelf()) << "waits for reuse";
}

} // namespace
} // namespace driving_test
