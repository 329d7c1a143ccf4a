#pragma once
// Makes room templates from their data: anchor children, the floor on the
// "Ground" layer, furniture boxes with landable tops, the props and a back
// wall.
#include "games/bottle_flip/core/RoomsData.h"

namespace engine {
class Transform;
}

namespace bottle_flip {

class RoomDef;

class RoomBuilder {
public:
    // The room object (named "Room_" + name) under `parent`, with its RoomDef
    // and a CheckpointCreator.
    static RoomDef* Build(const RoomLayout& layout, engine::Transform* parent);
    // The layer rooms' floors are on (named on first use).
    static int GroundLayer();
};

} // namespace bottle_flip
