#pragma once
// What the stored-value harnesses share: an input read as typed hostile
// values planted under a game's keys (wrong kinds, numbers at the ends of
// their range, NaN, long and huge strings, removed keys), then the game's
// scene built over them in an engine of its own with the hub's kept services,
// and played for a few seconds with presses the rest of the input places
// (or named buttons pressed).
#include "fuzz/targets/InputReader.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fuzz {

struct StoredValueGame {
    std::vector<std::string> keys; // what the game (and the hub under it) reads
    std::function<void()> registerScenes;
    std::string scene;
    // What typed values under keys cannot reach (a record's document, a name
    // the game looks for), planted after them. Optional.
    std::function<void(InputReader&)> plant;
    // Controls the presses may also be, pressed by name through their click
    // event (a panel the game opens from them). Optional.
    std::vector<std::string> buttons;
    // Seconds a press may be held, as the input says, for a game played by
    // holding (0: every press is a short drag).
    float longestHold = 0.0f;
};

int PlantAndPlay(const std::uint8_t* data, std::size_t size, const StoredValueGame& game);

// The hub's own keys, which every game's scene reads through the kept services.
const std::vector<std::string>& HubStoredKeys();

} // namespace fuzz
