/*
 * Passes set-up, start, stop and clean-up on from a crossing to its train spawner or its car
 * lanes. With a train spawner set, starting and stopping reach it alone and leave the lanes
 * untouched, while set-up and clean-up cover both kinds. Null lane entries are skipped.
 */
#include "games/taxi/driving/CrossingControl.h"

#include "games/taxi/driving/CarSpawner.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/driving/TrainSpwaner.h"

#include "engine/core/Quaternion.h"

namespace taxi {

CrossingControl::CrossingControl() {
    SetReceivesFrameCallbacks(false);
}

// Both flags have to be set; one alone leaves the lanes' own values as they are.
void CrossingControl::Awake() {
    if (multiSpawner && consecutiveSpawner)
        for (const auto& lane : CarSpawners)
            if (CarSpawner* spawner = lane.get())
                spawner->consecutiveSpawner = true;
}

// The references are stored in the spawners here, and `this` becomes their way back to the
// crossing.
void CrossingControl::setCrossingParameters(engine::GameObject* EnemyCarsContainer, TargetWalker* Car) {
    for (const auto& lane : CarSpawners)
        if (CarSpawner* spawner = lane.get()) {
            spawner->EnemyCarsContainer = EnemyCarsContainer;
            spawner->Car = Car;
            spawner->CC = this;
        }
    if (TrainSpwaner* track = TS.get()) {
        track->EnemyCarsContainer = EnemyCarsContainer;
        track->Car = Car;
        track->CC = this;
    }
}

void CrossingControl::setRotationAndPosition(float rotation) {
    if (engine::GameObject* sign = Sign.get())
        sign->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, rotation));
}

void CrossingControl::StartSpawningCar() {
    // Returning here gives the train precedence over lanes listed beside it.
    if (TrainSpwaner* track = TS.get()) {
        track->SpawnTrain();
        return;
    }
    for (const auto& lane : CarSpawners)
        if (CarSpawner* spawner = lane.get())
            spawner->SpawnCar();
}

void CrossingControl::StopSpawningCar() {
    if (TrainSpwaner* track = TS.get()) {
        track->StopSpawnTrain();
        return;
    }
    for (const auto& lane : CarSpawners)
        if (CarSpawner* spawner = lane.get())
            spawner->stopSpawnCar();
}

void CrossingControl::destoryTheCrossingCar() {
    // Spawning is told to stop before the vehicle lists are walked, and the lists themselves keep
    // their entries.
    StopSpawningCar();
    auto destroyAll = [](std::vector<engine::Ref<engine::GameObject>>& vehicles) {
        for (const auto& vehicle : vehicles)
            if (engine::GameObject* object = vehicle.get())
                engine::Destroy(object);
    };
    if (TrainSpwaner* track = TS.get())
        destroyAll(track->Trains);
    for (const auto& lane : CarSpawners)
        if (CarSpawner* spawner = lane.get())
            destroyAll(spawner->CarsSpawned);
}

} // namespace taxi
