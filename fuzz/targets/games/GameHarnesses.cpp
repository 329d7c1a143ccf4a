#include "fuzz/targets/games/GameHarnesses.h"

namespace fuzz {

const std::vector<NamedHarness>& GameHarnesses() {
    static const std::vector<NamedHarness> harnesses = {
        {"maze_level_map", FuzzMazeLevelMap},
        {"solitaire_saved_game", FuzzSolitaireSavedGame},
        {"solitaire_progress", FuzzSolitaireProgress},
    };
    return harnesses;
}

} // namespace fuzz
