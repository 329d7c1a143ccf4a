#pragma once
// One room of a level: its entry, exit, spawn and save points and flags.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {
class Transform;
}

namespace bottle_flip {

class RoomDef : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::Transform> finishPos;               // empty: the level gets a finish room after this one
    std::vector<engine::Ref<engine::Transform>> savePoints; // in increasing x
    bool canBeSpawnRoom = true;
    bool canBeLastRoom = true;

    RoomDef() { SetReceivesFrameCallbacks(false); }

    engine::Vector3 SpawnPointPos() const;
    engine::Vector3 EndPointLocalPos() const;
    engine::Vector3 EndPointPos() const;
    engine::Vector3 StartPointLocalPos() const;

    void PlaceOnPosition(const engine::Vector3& stickPosition);
    void ShowSpawnPoint();
    void HideSpawnPoint();
    void AddCheckpoint(engine::Transform* checkpointTemplate);
    engine::Transform* CheckpointMarker() const { return checkpoint.get(); }

private:
    engine::Ref<engine::Transform> checkpoint;
};

} // namespace bottle_flip
