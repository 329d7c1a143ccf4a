/*
 * Turns the JSON text of the rooms into a RoomsCatalogue, refusing a bad room together with the
 * whole text but a bad prop alone. Load fetches the asset and hands its text to Parse, which
 * builds each room through Room; that in turn uses Point for coordinates and Prop for props. Room
 * and Point report errors by throwing, and Parse turns the exception into its error text, while
 * Prop returns its error so that Room can log it and go on. PropDef's two lookups serve the
 * finished data.
 */
#include "games/bottle_flip/core/RoomsData.h"

#include "games/bottle_flip/props/PropFactory.h"

#include "engine/core/Log.h"
#include "engine/services/Resources.h"

#include <nlohmann/json.hpp>

namespace bottle_flip {
namespace {

using Json = nlohmann::json;

// A coordinate that is not a number passes the shape check but makes get<float> throw, so it ends
// the parse as well.
engine::Vector2 Point(const Json& j) {
    if (!j.is_array() || j.size() != 2)
        throw std::runtime_error("a point is not [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

// A prop entry, or nothing with `error` set; a bad entry costs only itself.
std::optional<PropDef> Prop(const Json& j, std::string& error) {
    // Kind and position are checked before they are read, because a throw from here would pass
    // through Room and cost the whole catalogue.
    if (!j.is_object() || !j.contains("kind") || !j.at("kind").is_string()) {
        error = "it has no kind";
        return std::nullopt;
    }
    PropDef prop;
    prop.kind = j.at("kind").get<std::string>();
    if (!j.contains("at")) {
        error = "it has no position";
        return std::nullopt;
    }
    const Json& at = j.at("at");
    if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number()) {
        error = "its position is not [x, y]";
        return std::nullopt;
    }
    prop.at = {at[0].get<float>(), at[1].get<float>()};
    for (const auto& [key, value] : j.items()) {
        // The remaining keys are parameters, sorted by JSON type: 2.5 goes to values and "red" to
        // names, while true, null or a list drops the prop.
        if (key == "kind" || key == "at")
            continue;
        if (value.is_number())
            prop.values[key] = value.get<float>();
        else if (value.is_string())
            prop.names[key] = value.get<std::string>();
        else {
            error = "its parameter " + key + " is neither a number nor a name";
            return std::nullopt;
        }
    }
    // An empty string from Check means the prop is accepted.
    error = PropFactory::Check(prop);
    if (!error.empty())
        return std::nullopt;
    return prop;
}

// Name, length, spawn and furniture are required, since at() throws on a missing key; an empty
// furniture list is accepted.
RoomLayout Room(const Json& j) {
    RoomLayout room;
    room.name = j.at("name").get<std::string>();
    room.length = j.at("length").get<float>();
    room.spawn = Point(j.at("spawn"));
    if (j.contains("savePoints"))
        for (const Json& p : j.at("savePoints"))
            room.savePoints.push_back(Point(p));
    if (j.contains("finish"))
        room.finish = Point(j.at("finish"));
    room.canBeSpawnRoom = j.value("canBeSpawnRoom", true);
    room.canBeLastRoom = j.value("canBeLastRoom", true);
    for (const Json& f : j.at("furniture")) {
        if (!f.is_array() || f.size() != 3)
            throw std::runtime_error("room " + room.name + ": a furniture box is not [x0, x1, top]");
        FurnitureBox box{f[0].get<float>(), f[1].get<float>(), f[2].get<float>()};
        // Equal edges count as empty: [2, 2, 1] is refused, and so is a top of 0.
        if (!(box.x1 > box.x0) || !(box.top > 0.0f))
            throw std::runtime_error("room " + room.name + ": a furniture box is empty");
        room.furniture.push_back(box);
    }
    if (j.contains("props")) {
        const Json& props = j.at("props");
        if (!props.is_array())
            throw std::runtime_error("room " + room.name + ": the props are not a list");
        // The logged index counts from 0 and includes skipped entries, so it matches the place in
        // the JSON list, not in room.props.
        for (std::size_t i = 0; i < props.size(); ++i) {
            std::string error;
            if (std::optional<PropDef> prop = Prop(props[i], error))
                room.props.push_back(std::move(*prop));
            else
                engine::LogError(engine::Str("Rooms: room ", room.name, ": prop ", i, " is skipped: ", error));
        }
    }
    if (!(room.length > 0.0f))
        throw std::runtime_error("room " + room.name + ": the length is not positive");
    return room;
}

} // namespace

// Numbers and names are kept in separate maps, so a key given as a string is not found here and
// yields the fallback.
float PropDef::Value(const std::string& key, float fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

std::string PropDef::Name(const std::string& key, const std::string& fallback) const {
    const auto found = names.find(key);
    return found == names.end() ? fallback : found->second;
}

std::optional<RoomsCatalogue> RoomsCatalogue::Parse(std::string_view text, std::string& error) {
    try {
        const Json j = Json::parse(text);
        RoomsCatalogue catalogue;
        // The default covers a missing key only; a value of the wrong type throws.
        catalogue.standardHeight = j.value("standardHeight", 1.0f);
        catalogue.empty = Room(j.at("empty"));
        catalogue.finish = Room(j.at("finish"));
        // A finish position is optional for other rooms but required for this one.
        if (!catalogue.finish.finish)
            throw std::runtime_error("the finish room has no finish position");
        for (const Json& r : j.at("levels"))
            catalogue.levels.push_back(Room(r));
        for (const Json& r : j.at("pool"))
            catalogue.pool.push_back(Room(r));
        return catalogue;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::optional<RoomsCatalogue> RoomsCatalogue::Load() {
    std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load("bottle_flip/rooms.json");
    if (!asset) {
        engine::LogError("Rooms: bottle_flip/rooms.json is missing");
        return std::nullopt;
    }
    std::string error;
    std::optional<RoomsCatalogue> catalogue = Parse(asset->text(), error);
    if (!catalogue)
        engine::LogError(engine::Str("Rooms: bottle_flip/rooms.json is refused: ", error));
    return catalogue;
}

} // namespace bottle_flip
