#pragma once
// What the stored-value harnesses share: an input read as typed hostile
// values planted under a game's keys (wrong kinds, numbers at the ends of
// their range, NaN, long and huge strings, removed keys), then the game's
// scene built over them in an engine of its own with the hub's kept services,
// and played for a few seconds with presses the rest of the input places
// (or named buttons pressed).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fuzz {

// The input a byte, a word or a string at a time; zeros past its end.
class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    bool Empty() const { return at >= size; }
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
    std::uint32_t Word() {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i)
            w = w << 8 | Byte();
        return w;
    }
    std::string Bytes(std::size_t n) {
        n = std::min(n, size - std::min(at, size));
        std::string s(reinterpret_cast<const char*>(data + at), n);
        at += n;
        return s;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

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
