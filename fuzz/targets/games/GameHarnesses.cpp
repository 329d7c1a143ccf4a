/*
 * Pairs the name of each game harness with its function, in a table built on the first call and
 * handed out by reference, so it stays valid for the rest of the process.
 */
#include "fuzz/targets/games/GameHarnesses.h"

namespace fuzz {

const std::vector<NamedHarness>& GameHarnesses() {
    // A harness that is declared in the header is reached through this list only once it has an
    // entry here.
    static const std::vector<NamedHarness> harnesses = {
        {"maze_level_map", FuzzMazeLevelMap},
        {"solitaire_saved_game", FuzzSolitaireSavedGame},
        {"solitaire_progress", FuzzSolitaireProgress},
        {"maze_stored_values", FuzzMazeStoredValues},
        {"solitaire_stored_values", FuzzSolitaireStoredValues},
        {"snake_stored_values", FuzzSnakeStoredValues},
        {"bottle_save_record", FuzzBottleSaveRecord},
        {"bottle_random_levels", FuzzBottleRandomLevels},
        {"bottle_catalogue", FuzzBottleCatalogue},
        {"bottle_level_colors", FuzzBottleLevelColors},
        {"bottle_rooms", FuzzBottleRooms},
        {"bottle_stored_values", FuzzBottleStoredValues},
        {"taxi_stored_values", FuzzTaxiStoredValues},
    };
    return harnesses;
}

} // namespace fuzz
