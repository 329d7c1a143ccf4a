#pragma once
// A rail track: two pooled trains sent alternately across the road.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace taxi {

class CrossingControl;
class TargetWalker;

class TrainSpwaner : public engine::Behaviour {
public:
    TrainSpwaner();
    TrainSpwaner(const TrainSpwaner& other) = default;

    engine::Ref<engine::GameObject> train;
    engine::Ref<engine::GameObject> newtrain;
    float spawnRateMin = 3.0f;
    float SpawnRateMax = 5.0f;
    float SpawnRate = 0.0f;
    float MinCarSpeed = 4.0f;
    float MaxCarSpeed = 6.0f;
    // Degrees: the direction the track runs.
    int rotation = 90;
    engine::Ref<TargetWalker> Car;
    engine::Ref<CrossingControl> CC;
    engine::Ref<engine::GameObject> EnemyCarsContainer;
    std::vector<engine::Ref<engine::GameObject>> Trains;
    int spawnRange = 2;
    int spawnCounter = 0;

    void Awake() override;

    void SpawnTrain();
    void StopSpawnTrain();
};

} // namespace taxi
