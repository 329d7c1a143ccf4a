/*
 * Measures text through an installed function, or by counting characters when there is none.
 * Measure looks in a table of earlier answers before it calls the measurer, and SetMeasurer
 * empties that table and raises the generation, so answers of two measurers never mix. All of it
 * shares one State, created on first use.
 */
#include "engine/render/FontMetrics.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace engine {
namespace {

struct Key {
    std::string text;
    float size;
    FontStyle style;
};

// A lookup by the caller's text, without copying it into a Key first.
struct KeyView {
    std::string_view text;
    float size;
    FontStyle style;
};

// Both key forms must hash alike through Of, or a lookup by view would miss the stored entry. The
// is_transparent marks here and in KeyEqual are what let find take a KeyView.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const Key& key) const { return Of(key.text, key.size, key.style); }
    std::size_t operator()(const KeyView& key) const { return Of(key.text, key.size, key.style); }
    static std::size_t Of(std::string_view text, float size, FontStyle style) {
        std::size_t h = std::hash<std::string_view>{}(text);
        h ^= std::hash<float>{}(size) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h ^ static_cast<std::size_t>(style);
    }
};

struct KeyEqual {
    using is_transparent = void;
    template <class A, class B> bool operator()(const A& a, const B& b) const {
        return std::string_view(a.text) == std::string_view(b.text) && a.size == b.size && a.style == b.style;
    }
};

// Enough for every label of a few screens; emptied when full.
constexpr std::size_t REMEMBERED = 4096;

struct State {
    FontMetrics::Measurer measurer;
    // Starts at 1 and only goes up, so 0 never matches a current generation.
    std::uint64_t generation = 1;
    std::unordered_map<Key, Vector2, KeyHash, KeyEqual> answers;
};

State& Installed() {
    static State state;
    return state;
}

} // namespace

Vector2 FontMetrics::Measure(const std::string& text, float fontSize, FontStyle style) {
    State& state = Installed();
    if (!state.measurer)
        return Estimate(text, fontSize);
    if (auto it = state.answers.find(KeyView{text, fontSize, style}); it != state.answers.end())
        return it->second;
    Vector2 size = state.measurer(text, fontSize, style);
    // A zero answer may be a font not loaded yet: ask again next time.
    if (size.x == 0.0f && size.y == 0.0f)
        return size;
    if (state.answers.size() >= REMEMBERED)
        state.answers.clear();
    state.answers.emplace(Key{text, fontSize, style}, size);
    return size;
}

void FontMetrics::SetMeasurer(Measurer measurer) {
    State& state = Installed();
    state.measurer = std::move(measurer);
    state.answers.clear();
    ++state.generation;
}

std::uint64_t FontMetrics::Generation() {
    return Installed().generation;
}

// At size 10, "ab\nabcd" has a longest line of 4 and 2 lines, giving 22 x 24. An empty text is 0
// wide but still one line tall, and a trailing line break adds a line.
Vector2 FontMetrics::Estimate(const std::string& text, float fontSize) {
    int lines = 1;
    int longest = 0;
    int current = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        if ((c & 0xC0) == 0x80)
            continue; // UTF-8 continuation byte: same character
        longest = std::max(longest, ++current);
    }
    return {static_cast<float>(longest) * CHARACTER_WIDTH * fontSize, static_cast<float>(lines) * LineHeight(fontSize)};
}

} // namespace engine
