#pragma once
// Builds a level: a row of rooms along +x with an empty room at each end, the
// title before the first spawn point and the finish in the last room.
#include "games/bottle_flip/core/RandomLevelsData.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace bottle_flip {

class RoomDef;

struct RandomRooms {
    std::vector<engine::Ref<RoomDef>> templates;
};

class WorldControl : public engine::Behaviour {
public:
    enum class SceneType { Regular = 0, Random = 1 };

    static engine::Ref<WorldControl> Instance; // the newest wins

    // Set in the scene.
    std::vector<engine::Ref<RoomDef>> roomsTemplates;
    std::shared_ptr<RandomRooms> randomRooms;
    engine::Ref<engine::GameObject> emptyRoomTemplate;
    engine::Ref<RoomDef> finishRoomTemplate;
    engine::Ref<engine::Transform> finishTemplate;
    engine::Ref<engine::Transform> titleTemplate;
    engine::Ref<engine::Transform> CheckpointTemplate;
    // Where the built rooms go (the scene root when empty).
    engine::Ref<engine::Transform> roomsRoot;

    WorldControl() { SetReceivesFrameCallbacks(false); }

    void SetupScene();
    void RestartLevel();
    void ReviveLevel();
    const engine::Vector3& LastCheckpoint() const { return lastCheckpoint; }
    const std::vector<engine::Ref<RoomDef>>& Rooms() const { return rooms; }
    engine::Transform* Title() const { return title.get(); }
    SceneType CurrentSceneType() const { return currentSceneType; }
    int RandomLevelsCount() const { return static_cast<int>(randomLevels.size()); }
    const std::vector<RandomLevel>& RandomLevels() const { return randomLevels; }
    // For tests and tools: replaces the loaded lines.
    void SetRandomLevels(std::vector<RandomLevel> levels) { randomLevels = std::move(levels); }
    // The highest level number (max(hand-made levels, lines) - 1, at least 0).
    int LastLevel() const;

    void Awake() override;

private:
    int Level() const;
    void SetupRegularScene();
    void SetupRandomScene();
    void ClearWorld();
    void AddRoomWithoutPool(engine::Transform* g);
    void AddEmptyRoom();
    void AddFinish(RoomDef* room);
    void AddFinishRoom();
    void AddTitle(const engine::Vector3& spawnPosition);
    void FinishBuild();
    RoomDef* Spawn(RoomDef* roomTemplate);

    engine::Vector3 lastCheckpoint;
    std::vector<engine::Ref<RoomDef>> rooms;
    engine::Ref<engine::Transform> title;
    SceneType currentSceneType = SceneType::Regular;
    std::vector<RandomLevel> randomLevels;
    engine::Vector3 lastSpawnedPosition;
};

// Marks a room's spawn point; its animator gets "Use" when the bottle passes.
class Checkpoint : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> thisAnimator;
    Checkpoint() { SetReceivesFrameCallbacks(false); }
    void OnTriggerEnter(engine::Collider& other) override;
};

// On a room: adds the checkpoint marker when the room is created.
class CheckpointCreator : public engine::Behaviour {
public:
    engine::Ref<RoomDef> room;
    CheckpointCreator() { SetReceivesFrameCallbacks(false); }
    void Awake() override;
};

// Development-time: writes "RandomLevels" for a range of levels (tools/).
class RandomLevelsBuilder : public engine::Behaviour {
public:
    std::shared_ptr<RandomRooms> randomRooms;
    int startIndex = 0;
    int endIndex = 299;
    RandomLevelsBuilder() { SetReceivesFrameCallbacks(false); }
};

} // namespace bottle_flip
