#pragma once
// The rooms as data (assets/bottle_flip/rooms.json): anchors, flags, the
// floor and furniture boxes whose tops are landable, and the props, in room
// coordinates (x along the level from the room's start point, y up from the
// floor). Every room is entered and left at the standard height. A prop
// entry that cannot be built is logged and left out; its room still loads.
#include "engine/core/Vector2.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bottle_flip {

struct FurnitureBox {
    float x0 = 0.0f; // left
    float x1 = 0.0f; // right
    float top = 0.0f;
};

// One prop placed in a room: its kind, where it stands (room coordinates) and
// the kind's parameters (numbers and names). The props' factory reads them.
struct PropDef {
    std::string kind;
    engine::Vector2 at;
    std::map<std::string, float> values;
    std::map<std::string, std::string> names;

    float Value(const std::string& key, float fallback) const;
    std::string Name(const std::string& key, const std::string& fallback) const;
};

struct RoomLayout {
    std::string name;
    float length = 0.0f; // the end point's x; the start point is (0, 0)
    engine::Vector2 spawn;
    std::vector<engine::Vector2> savePoints;
    std::optional<engine::Vector2> finish;
    bool canBeSpawnRoom = true;
    bool canBeLastRoom = true;
    std::vector<FurnitureBox> furniture;
    std::vector<PropDef> props;
};

struct RoomsCatalogue {
    float standardHeight = 1.0f;
    RoomLayout empty;
    RoomLayout finish;
    std::vector<RoomLayout> levels; // hand-made, one room per level
    std::vector<RoomLayout> pool;   // for "RandomLevels"

    // Nothing, with `error` set, for text that is not a catalogue.
    static std::optional<RoomsCatalogue> Parse(std::string_view text, std::string& error);
    // assets/bottle_flip/rooms.json; nothing (logged) when missing or broken.
    static std::optional<RoomsCatalogue> Load();
};

} // namespace bottle_flip
