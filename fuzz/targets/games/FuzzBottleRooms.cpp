/*
 * Parses the input as a rooms catalogue, then stores the same text as an asset and loads it
 * through the game's loader. Both ways must accept or both refuse, and the loader's log must be
 * empty or hold the one line with the parser's reason. Rooms are checked on the directly parsed
 * catalogue; the loaded one is compared by its room counts.
 */
#include "fuzz/targets/games/GameHarnesses.h"
#include "fuzz/targets/games/ScratchAssets.h"

#include "games/bottle_flip/core/RoomsData.h"

#include "engine/core/Log.h"

#include <string>

namespace fuzz {
namespace {

using bottle_flip::RoomLayout;
using bottle_flip::RoomsCatalogue;

// Both comparisons are also false for a NaN, so a room with such a length fails too. A room
// without furniture passes.
void CheckRoom(const RoomLayout& room) {
    Check(room.length > 0.0f, "a room read has a length", room.name);
    for (const bottle_flip::FurnitureBox& box : room.furniture)
        Check(box.x1 > box.x0 && box.top > 0.0f, "a room's furniture boxes are not empty", room.name);
}

} // namespace

// The rooms file through its public entry points only (its format grows):
// a catalogue is read, with rooms that have a length and boxes that are not
// empty, or refused with a reason and its one log line.
int FuzzBottleRooms(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    engine::LogSettings::SetEnabled(true);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<RoomsCatalogue> catalogue = RoomsCatalogue::Parse(text, error);
    if (catalogue) {
        CheckRoom(catalogue->empty);
        CheckRoom(catalogue->finish);
        Check(catalogue->finish.finish.has_value(), "the finish room has a finish position");
        for (const RoomLayout& room : catalogue->levels)
            CheckRoom(room);
        for (const RoomLayout& room : catalogue->pool)
            CheckRoom(room);
    } else {
        Check(!error.empty(), "a refusal says why");
    }

    ScratchAssets assets("bottle_rooms");
    assets.Write("bottle_flip/rooms.json", text);
    // Opened after the asset is written, so the lines counted below come from the load.
    engine::LogCapture log;
    const std::optional<RoomsCatalogue> loaded = RoomsCatalogue::Load();
    Check(loaded.has_value() == catalogue.has_value(), "the file loads as its text reads");
    if (loaded) {
        Check(log.Lines().empty(), "a catalogue loads quietly");
        // Compares how many rooms each list holds, not what is in them.
        Check(loaded->levels.size() == catalogue->levels.size() && loaded->pool.size() == catalogue->pool.size(),
              "a catalogue loads the rooms its text reads");
    } else {
        Check(log.Lines().size() == 1 && log.Lines()[0].text == "Rooms: bottle_flip/rooms.json is refused: " + error,
              "a refused file is logged once, with the reason", log.Lines().empty() ? "" : log.Lines()[0].text);
    }
    return 0;
}

} // namespace fuzz
