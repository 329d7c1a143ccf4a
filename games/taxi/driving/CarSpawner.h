#pragma once
// One lane of a crossing: where and how its vehicles appear (its own position
// and rotation), which kinds it sends (more with the level), and how far
// apart. Vehicles are pooled per lane; curved-lane vehicles are always new.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace taxi {

class CrossingControl;
class FollowPath;
class TargetWalker;

class CarSpawner : public engine::Behaviour {
public:
    CarSpawner();
    CarSpawner(const CarSpawner& other) = default;

    // Vehicle kinds of this lane; the last is the truck.
    std::vector<engine::Ref<engine::GameObject>> EnemmyCars{2};
    engine::Ref<engine::GameObject> EnemyCar;
    float spawnRateMin = 1.6f;
    float SpawnRateMax = 2.6f;
    float SpawnRate = 0.0f;
    bool followPath = false;
    engine::Ref<FollowPath> m_pathController;
    bool spawnTruck = false;
    int spawnRange = 0;
    int currentSpawnNumber = 0;
    bool fixedSpwanRate = false;
    float MinCarSpeed = 4.0f;
    float MaxCarSpeed = 6.0f;
    bool isFlyOver = false;
    std::vector<engine::Ref<engine::GameObject>> CarsToSpawn;
    std::vector<engine::Ref<engine::GameObject>> CarsSpawned;
    engine::Ref<engine::GameObject> previousCar;
    engine::Ref<CrossingControl> CC;
    engine::Ref<engine::GameObject> EnemyCarsContainer;
    engine::Ref<TargetWalker> Car;
    bool consecutiveSpawner = false;

    // Set-up from the stored level (kinds, shuffle, interval bounds).
    void Awake() override;

    void SpawnCar();
    void stopSpawnCar();
    void ChangeSpawnRate(float min, float max);
    void ReshuffleCars(std::vector<engine::Ref<engine::GameObject>>& array);

    // The set-up of Awake for a given level (tests call it directly).
    void SetUpForLevel(int level);
    // A curved lane with a path.
    bool IsCurvedLane() const;
};

} // namespace taxi
