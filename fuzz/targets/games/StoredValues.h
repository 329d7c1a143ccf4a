#pragma once
// What the stored-value harnesses share: an input read as typed hostile
// values planted under a game's keys (wrong kinds, numbers at the ends of
// their range, NaN, long and huge strings, removed keys), then the game's
// scene built over them in an engine of its own with the hub's kept services,
// and played for a few seconds with presses the rest of the input places.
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
};

int PlantAndPlay(const std::uint8_t* data, std::size_t size, const StoredValueGame& game);

// The hub's own keys, which every game's scene reads through the kept services.
const std::vector<std::string>& HubStoredKeys();

} // namespace fuzz
