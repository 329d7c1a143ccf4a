/*
 * Answers where a room's points are and moves the room so that it joins another. Missing anchors
 * fall back to the room's own position or to a zero offset, so the position queries work on a
 * partly filled room.
 */
#include "games/bottle_flip/core/RoomDef.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace bottle_flip {

using engine::Vector3;

Vector3 RoomDef::SpawnPointPos() const {
    return spawnPoint ? spawnPoint->position() : transform()->position();
}

Vector3 RoomDef::EndPointLocalPos() const {
    return endPoint ? endPoint->localPosition() : Vector3();
}

// Adds the local offset without rotation or scale, so it holds for rooms that have neither.
Vector3 RoomDef::EndPointPos() const {
    return transform()->position() + EndPointLocalPos();
}

Vector3 RoomDef::StartPointLocalPos() const {
    return startPoint ? startPoint->localPosition() : Vector3();
}

// Puts the start point, not the room's origin, on the given position: a start at local x 2 placed
// on x 20 moves the room to x 18.
void RoomDef::PlaceOnPosition(const Vector3& stickPosition) {
    transform()->SetPosition(stickPosition - StartPointLocalPos());
}

void RoomDef::ShowSpawnPoint() {
    if (spawnPoint)
        spawnPoint->gameObject()->SetActive(true);
}

void RoomDef::HideSpawnPoint() {
    if (spawnPoint)
        spawnPoint->gameObject()->SetActive(false);
}

// Adds at most one marker per room; later calls, a null template or a missing spawn point change
// nothing.
void RoomDef::AddCheckpoint(engine::Transform* checkpointTemplate) {
    if (checkpoint || !checkpointTemplate || !spawnPoint)
        return;
    engine::GameObject* marker = engine::Instantiate(checkpointTemplate->gameObject(), spawnPoint.get());
    checkpoint = marker->transform();
    const Vector3 local = spawnPoint->localPosition();
    // Cancels the spawn point's height and depth, so a spawn at local (1, 2, 0) gets its marker at
    // y 0 of the room, directly below.
    marker->transform()->SetLocalPosition({0.0f, -local.y, -local.z});
}

} // namespace bottle_flip
