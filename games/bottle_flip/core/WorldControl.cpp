/*
 * Builds the playable row of rooms from templates and finds the place where a revived bottle
 * continues. SetupScene chooses between a hand-made room and a line of random rooms; both paths
 * clear the old row, add an empty room, the level's rooms and another empty room, then call
 * FinishBuild. The rooms are chained through lastSpawnedPosition, which holds the end point of the
 * room placed last. The order of the rooms list matters, since index 1 is taken as the first room
 * to play.
 */
#include "games/bottle_flip/core/WorldControl.h"

#include "games/bottle_flip/core/BottleControl.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/RoomDef.h"
#include "games/bottle_flip/core/TitleCalls.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"

#include <algorithm>

namespace bottle_flip {

using engine::Vector3;

engine::Ref<WorldControl> WorldControl::Instance;

void WorldControl::Awake() {
    engine::ClaimInstance(Instance, this, engine::InstancePolicy::NewestWins);
    rooms.clear();
    // Passes the number of room templates, or -1 when there are no random rooms.
    randomLevels = RandomLevelsData::Load(randomRooms ? static_cast<int>(randomRooms->templates.size()) : -1);
}

// The hand-made rooms and the random lines share one numbering: 10 rooms and 300 lines give 299,
// and none of either gives 0.
int WorldControl::LastLevel() const {
    const int levels = std::max(static_cast<int>(roomsTemplates.size()), RandomLevelsCount());
    return std::max(levels - 1, 0);
}

// A stored level out of range is corrected and saved at once, so the warning is not repeated on
// the next call.
int WorldControl::Level() const {
    GameData& data = GameData::Instance();
    const int last = LastLevel();
    if (data.CurrentLevel > last || data.CurrentLevel < 0) {
        const int clamped = data.CurrentLevel < 0 ? 0 : last;
        engine::LogWarning(engine::Str("WorldControl: stored level ", data.CurrentLevel, " is outside 0 to ", last,
                                       "; playing level ", clamped));
        data.CurrentLevel = clamped;
        data.Save();
    }
    return data.CurrentLevel;
}

void WorldControl::SetupScene() {
    const int level = Level();
    if (level >= static_cast<int>(roomsTemplates.size())) {
        currentSceneType = SceneType::Random;
        SetupRandomScene();
    } else {
        currentSceneType = SceneType::Regular;
        SetupRegularScene();
    }
}

// Keeps the type chosen by the last SetupScene; before any such call it is Regular.
void WorldControl::RestartLevel() {
    if (currentSceneType == SceneType::Regular)
        SetupRegularScene();
    else
        SetupRandomScene();
}

RoomDef* WorldControl::Spawn(RoomDef* roomTemplate) {
    if (!roomTemplate)
        return nullptr;
    engine::GameObject* copy = engine::Instantiate(roomTemplate->gameObject(), roomsRoot.get());
    return copy ? copy->GetComponent<RoomDef>() : nullptr;
}

void WorldControl::SetupRegularScene() {
    ClearWorld();
    AddEmptyRoom();
    const int count = static_cast<int>(roomsTemplates.size());
    if (count > 0) {
        const int level = Level();
        // The clamp matters when SetupRandomScene falls back to here: level 12 with 10 hand-made
        // rooms builds room 9.
        const int index = level < count ? level : count - 1;
        if (RoomDef* room = Spawn(roomsTemplates[static_cast<std::size_t>(index)].get())) {
            // The room is placed before the finish is added, because AddFinish reads the world
            // position of finishPos.
            AddRoomWithoutPool(room->transform());
            AddFinish(room);
        }
    } else {
        engine::LogError("WorldControl: no hand-made rooms; the level has no room");
    }
    AddEmptyRoom();
    FinishBuild();
}

void WorldControl::SetupRandomScene() {
    const int level = Level();
    const bool known = level >= 0 && level < RandomLevelsCount();
    if (!known || randomLevels[static_cast<std::size_t>(level)].roomsIndexes.empty() || !randomRooms) {
        // Logged when the line was read; the last hand-made room stands in.
        SetupRegularScene();
        return;
    }
    ClearWorld();
    AddEmptyRoom();
    const std::vector<int>& indexes = randomLevels[static_cast<std::size_t>(level)].roomsIndexes;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        const int index = indexes[i];
        if (index < 0 || index >= static_cast<int>(randomRooms->templates.size()))
            continue; // refused when the lines were read
        if (RoomDef* room = Spawn(randomRooms->templates[static_cast<std::size_t>(index)].get())) {
            AddRoomWithoutPool(room->transform());
            // Only the last entry of the line gets the finish.
            if (i + 1 == indexes.size())
                AddFinish(room);
        }
    }
    AddEmptyRoom();
    FinishBuild();
}

void WorldControl::FinishBuild() {
    // With the opening empty room at index 0, index 1 is the first room to play. The checkpoint
    // must be set before AddTitle, which is placed from it.
    if (rooms.size() > 1 && rooms[1])
        lastCheckpoint = rooms[1]->SpawnPointPos();
    AddTitle(lastCheckpoint);
    ShowLevelTitle();
}

void WorldControl::ClearWorld() {
    // A carrying prop must not take the bottle along with its room.
    if (BottleControl* bottle = BottleControl::Instance.get())
        if (bottle->transform()->parent())
            bottle->transform()->SetParent(nullptr, true);
    // The next row starts from the origin again instead of continuing where the old one ended.
    lastSpawnedPosition = Vector3();
    for (const engine::Ref<RoomDef>& room : rooms)
        if (room)
            engine::Destroy(room->gameObject());
    rooms.clear();
}

void WorldControl::AddRoomWithoutPool(engine::Transform* g) {
    RoomDef* room = g ? g->gameObject()->GetComponent<RoomDef>() : nullptr;
    if (!room) {
        engine::LogError("WorldControl: a room copy without RoomDef is skipped");
        return;
    }
    room->PlaceOnPosition(lastSpawnedPosition);
    lastSpawnedPosition = room->EndPointPos();
    // The size is read before the room is appended, so it equals the new room's index. For a row
    // of empty, A, B, empty, the first is left as it is, A hides its spawn point, and B and the
    // closing room show theirs.
    if (rooms.size() == 1)
        room->HideSpawnPoint();
    else if (rooms.size() >= 2)
        room->ShowSpawnPoint();
    rooms.emplace_back(room);
}

void WorldControl::AddEmptyRoom() {
    if (!emptyRoomTemplate)
        return;
    engine::GameObject* copy = engine::Instantiate(emptyRoomTemplate.get(), roomsRoot.get());
    AddRoomWithoutPool(copy->transform());
}

// A room without a finish position is followed by the separate finish room, which carries the
// finish instead.
void WorldControl::AddFinish(RoomDef* room) {
    if (room->finishPos) {
        if (!finishTemplate)
            return;
        engine::GameObject* finish = engine::Instantiate(finishTemplate->gameObject(), room->transform());
        finish->transform()->SetPosition(room->finishPos->position());
    } else {
        AddFinishRoom();
    }
}

void WorldControl::AddFinishRoom() {
    RoomDef* room = Spawn(finishRoomTemplate.get());
    if (!room)
        return;
    // This check also ends the mutual calls: AddFinish calls back here for a room without
    // finishPos, so passing such a room on would never stop.
    if (!room->finishPos) {
        engine::LogError("WorldControl: the finish room has no finish position");
    } else {
        AddFinish(room);
    }
    AddRoomWithoutPool(room->transform());
}

// The title is created once and kept across rebuilds. Only x follows the spawn point: a spawn at x
// 3 puts the title at x 4.
void WorldControl::AddTitle(const Vector3& spawnPosition) {
    if (!title && titleTemplate) {
        engine::GameObject* copy = engine::Instantiate(titleTemplate->gameObject());
        // A template may be kept inactive; the copy is the live title.
        copy->SetActive(true);
        title = copy->transform();
    }
    if (!title)
        return;
    const Vector3 own = title->position();
    title->SetPosition({spawnPosition.x + 1.0f, own.y, own.z});
}

// The level is rebuilt first, because that replaces the rooms and resets lastCheckpoint to the
// first one. The search then runs backwards for a room that may be a spawn room and starts left of
// the bottle, and within it for the last save point left of the bottle. With spawn points at 2, 10
// and 20, save points at 12 and 16 in the middle room and the bottle at 14, the result is 12.
void WorldControl::ReviveLevel() {
    RestartLevel();
    BottleControl* bottle = BottleControl::Instance.get();
    const float x = bottle ? bottle->transform()->position().x : lastCheckpoint.x;
    for (auto it = rooms.rbegin(); it != rooms.rend(); ++it) {
        RoomDef* room = it->get();
        if (!room || !room->canBeSpawnRoom || !(room->SpawnPointPos().x < x))
            continue;
        lastCheckpoint = room->SpawnPointPos();
        for (auto save = room->savePoints.rbegin(); save != room->savePoints.rend(); ++save)
            if (*save && (*save)->position().x < x) {
                lastCheckpoint = (*save)->position();
                break;
            }
        return;
    }
    // Reached when no room qualifies, for instance when the bottle is still left of the first
    // spawn point.
    if (rooms.size() > 1 && rooms[1])
        lastCheckpoint = rooms[1]->SpawnPointPos();
}

void Checkpoint::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->CompareTag("Player") && thisAnimator)
        thisAnimator->SetTrigger("Use");
}

// Needs a WorldControl that has already claimed Instance; a room created earlier gets no marker
// from here.
void CheckpointCreator::Awake() {
    if (room && WorldControl::Instance)
        room->AddCheckpoint(WorldControl::Instance->CheckpointTemplate.get());
}

} // namespace bottle_flip
