#pragma once
// Everything a renderer's drawing reads, as words compared whole: the same
// words as last frame mean the same commands. Values go in bit for bit, so a
// change as small as one bit (or -0 for 0) makes the renderer draw afresh.
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

struct DrawKey {
    void Clear() { used = 0; }
    bool operator==(const DrawKey& other) const {
        return used == other.used && (used == 0 || std::memcmp(words.data(), other.words.data(), used * 4) == 0);
    }
    void AddBytes(const void* data, std::size_t size) {
        const std::size_t count = (size + 3) / 4;
        if (used + count > words.size())
            words.resize(std::max<std::size_t>(2 * words.size(), used + count + 64));
        if (count > 0) {
            words[used + count - 1] = 0; // the padding of a last partial word
            std::memcpy(words.data() + used, data, size);
        }
        used += count;
    }
    template <class T> void Add(const T& value) {
        static_assert((std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>) ||
                          std::is_floating_point_v<T>,
                      "padding bytes would make equal values differ");
        AddBytes(&value, sizeof(T));
    }
    // Plain float aggregates (vectors, colours, rects, matrices) have no padding.
    template <class T> void AddFloats(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
        AddBytes(&value, sizeof(T));
    }
    void Add(const void* pointer) { AddBytes(&pointer, sizeof(pointer)); }
    void Add(const std::string& text) {
        Add(text.size());
        AddBytes(text.data(), text.size());
    }
    template <class T> void AddArray(const std::vector<T>& values) {
        static_assert(std::is_trivially_copyable_v<T>);
        Add(values.size());
        AddBytes(values.data(), values.size() * sizeof(T));
    }

private:
    std::vector<std::uint32_t> words; // the first `used` count
    std::size_t used = 0;
};

// One renderer's commands of the last frame it drew, with the key they were
// made from, to hand the draw list again while the key holds.
struct DrawReplay {
    DrawKey key;
    bool valid = false;
    // A renderer that changes every frame (a moving piece) only pays for
    // its key and the copy now and then: after two misses in a row it draws
    // afresh for `rest` frames before it looks again.
    int misses = 0;
    int rest = 0;
    std::vector<DrawCommand> commands; // vertex and index starts from 0
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;

    // Keeps what the list gained since the given sizes.
    void Save(const DrawList& list, std::size_t firstCommand, std::size_t firstVertex, std::size_t firstIndex);
    void AppendTo(DrawList& list) const;

    // Counts a frame of rest down; true while the drawer should draw afresh
    // without making a key.
    bool Resting() {
        if (rest > 0)
            --rest;
        return rest > 0;
    }
    // With the drawer's key made: hands the list the kept commands when the
    // key is the one they were made from, or draws afresh with `draw` and
    // keeps what it added.
    template <class Draw> void Serve(DrawKey& made, DrawList& list, Draw&& draw) {
        if (valid && key == made) {
            misses = 0;
            AppendTo(list);
            return;
        }
        if (++misses >= 2) {
            misses = 0;
            rest = 8;
        }
        const std::size_t commandsBefore = list.commands.size(), verticesBefore = list.vertices.size(),
                          indicesBefore = list.indices.size();
        draw();
        Save(list, commandsBefore, verticesBefore, indicesBefore);
        std::swap(key, made);
    }
};

} // namespace engine
