#include "fuzz/targets/games/GameHarnesses.h"

namespace fuzz {

const std::vector<NamedHarness>& GameHarnesses() {
    static const std::vector<NamedHarness> harnesses = {
        {"maze_level_map", FuzzMazeLevelMap},
        {"solitaire_saved_game", FuzzSolitaireSavedGame},
        {"solitaire_progress", FuzzSolitaireProgress},
        {"maze_stored_values", FuzzMazeStoredValues},
        {"solitaire_stored_values", FuzzSolitaireStoredValues},
        {"snake_stored_values", FuzzSnakeStoredValues},
    };
    return harnesses;
}

} // namespace fuzz
