#pragma once
// A street or rail crossing: its warning sign and either one car spawner per
// lane or one train spawner. The road builder wires it (container, taxi),
// turns its sign and starts and stops its traffic with its crossing segment.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace taxi {

class CarSpawner;
class TargetWalker;
class TrainSpwaner;

class CrossingControl : public engine::Behaviour {
public:
    CrossingControl();
    CrossingControl(const CrossingControl& other) = default;

    engine::Ref<engine::GameObject> Sign;
    std::vector<engine::Ref<CarSpawner>> CarSpawners{1};
    engine::Ref<TrainSpwaner> TS;
    bool multiSpawner = false;
    bool consecutiveSpawner = false;

    // Marks the lanes consecutive before their own set-up runs.
    void Awake() override;

    void setCrossingParameters(engine::GameObject* EnemyCarsContainer, TargetWalker* Car);
    void setRotationAndPosition(float rotation);
    void StartSpawningCar();
    void StopSpawningCar();
    // Stops the spawners and destroys every vehicle or train they made.
    void destoryTheCrossingCar();
};

} // namespace taxi
