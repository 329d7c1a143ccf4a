/*
 * Keeps one track supplied with trains: the first two runs clone the template, and later runs
 * reuse those two in turn. SpawnTrain readies a train, activates it and schedules its own next
 * call, so one outside call starts a chain that runs until StopSpawnTrain cancels the pending
 * call. Without a template the chain ends there, since nothing is scheduled.
 */
#include "games/taxi/driving/TrainSpwaner.h"

#include "games/taxi/driving/EnemyCarControl.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace taxi {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr int TRAINS_PER_TRACK = 2;
constexpr float TRACK_OFFSET = 6.0f;
} // namespace

TrainSpwaner::TrainSpwaner() {
    SetReceivesFrameCallbacks(false);
}

void TrainSpwaner::Awake() {
    spawnRange = TRAINS_PER_TRACK;
}

void TrainSpwaner::SpawnTrain() {
    GameObject* original = train.get();
    if (!original) {
        engine::LogWarning("[TrainSpwaner] a track without a train template sends nothing");
        return;
    }
    engine::Transform* container = EnemyCarsContainer ? EnemyCarsContainer->transform() : nullptr;
    auto makeTrain = [&] {
        // The template is switched off while it is cloned so that the copy stays inactive until
        // its speed, place and `TS` are set. The template then gets its former state back.
        const bool wasActive = original->activeSelf();
        original->SetActive(false);
        GameObject* copy = engine::Instantiate(original, container);
        original->SetActive(wasActive);
        return copy;
    };
    if (spawnCounter < TRAINS_PER_TRACK) {
        newtrain = makeTrain();
        Trains.push_back(newtrain);
    } else {
        // Counter 2 gives slot 0, 3 gives slot 1 and 4 gives slot 0 again. The train is taken back
        // wherever it has got to.
        const std::size_t slot = static_cast<std::size_t>(spawnCounter % TRAINS_PER_TRACK);
        if (slot < Trains.size() && engine::IsAlive(Trains[slot].get())) {
            newtrain = Trains[slot];
            newtrain->SetActive(false);
        } else {
            // A destroyed train is replaced, as a lane replaces its vehicles.
            newtrain = makeTrain();
            if (slot < Trains.size())
                Trains[slot] = newtrain;
            else
                Trains.push_back(newtrain);
        }
    }
    GameObject* vehicle = newtrain.get();
    EnemyCarControl* control = vehicle->GetComponent<EnemyCarControl>();
    const float s = engine::Random::Range(MinCarSpeed, MaxCarSpeed);
    if (control)
        control->speed = s;

    // This start, 6 units to the right, serves 90 and every angle without a case below.
    Vector3 at = transform()->position() + Vector3(TRACK_OFFSET, 0.0f, 0.0f);
    switch (rotation) {
    case 0:
        at = transform()->position() - Vector3(0.0f, TRACK_OFFSET, 0.0f);
        break;
    case 180:
        at = transform()->position() + Vector3(0.0f, TRACK_OFFSET, 0.0f);
        break;
    case -90:
        at = transform()->position() - Vector3(TRACK_OFFSET, 0.0f, 0.0f);
        break;
    default:
        break;
    }
    vehicle->transform()->SetPositionAndRotation(at, transform()->rotation());
    if (control)
        control->TS = this;
    vehicle->SetActive(true);
    ++spawnCounter;
    SpawnRate = engine::Random::Range(spawnRateMin, SpawnRateMax);
    Invoke("SpawnTrain", SpawnRate, [this] { SpawnTrain(); });
}

void TrainSpwaner::StopSpawnTrain() {
    CancelInvoke("SpawnTrain");
}

} // namespace taxi
