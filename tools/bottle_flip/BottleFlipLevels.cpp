// Writes assets/bottle_flip/RandomLevels.json from the room pool of
// rooms.json with the generator's fixed seed:
//   bottle_flip_levels ASSETS_FOLDER
#include "games/bottle_flip/core/RandomLevelsData.h"
#include "games/bottle_flip/core/RandomLevelsGenerator.h"
#include "games/bottle_flip/core/RoomsData.h"

#include "engine/services/Resources.h"

#include <iostream>

// Exit status 2 means a wrong argument count, 1 a failed load or save, and 0 that the levels were
// written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bottle_flip_levels ASSETS_FOLDER\n";
        return 2;
    }
    // Load takes no path, so the root is set before it runs; Save is handed its folder explicitly,
    // built from the same argument.
    engine::Resources::SetRoot(argv[1]);
    std::optional<bottle_flip::RoomsCatalogue> rooms = bottle_flip::RoomsCatalogue::Load();
    if (!rooms)
        return 1;
    const auto levels = bottle_flip::RandomLevelsGenerator::Generate(rooms->pool);
    if (!bottle_flip::RandomLevelsData::Save(levels, std::filesystem::path(argv[1]) / "bottle_flip"))
        return 1;
    std::cout << levels.size() << " levels written\n";
    return 0;
}
