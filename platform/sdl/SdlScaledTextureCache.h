#pragma once
// Scaled and tinted copies of small textures, for the software renderer:
// it blits a same-size copy many times faster than it stretches, tints and
// blends a texture per triangle. A copy is keyed by what decides its pixels
// (texture, version, tint, and which texel each column and row samples), so
// a sprite that moves by whole texels reuses its copy. The cache is bounded
// in pixels: the least recently used copies go first, never one already
// drawn this frame (the caller then draws the slow way).
#include "engine/core/Color32.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture2D;

class SdlScaledTextureCache {
public:
    // Only textures and copies this small are cached.
    static constexpr int MAX_TEXTURE_SIDE = 64;
    static constexpr int MAX_COPY_PIXELS = 128 * 128;
    // About 32 MB of copies.
    static constexpr std::size_t MAX_PIXELS = std::size_t(8) << 20;
    // Copies unused for this many frames are released.
    static constexpr int KEEP_FRAMES = 120;

    // What one upright quad samples: `columns[i]` is the texel column of the
    // copy's i-th pixel column, `rows[j]` the texel row (top down) of its
    // j-th pixel row. Without a texture the copy is the tint alone.
    struct Request {
        const Texture2D* texture = nullptr;
        Color32 tint;
        std::vector<std::uint16_t> columns;
        std::vector<std::uint16_t> rows;
    };

    explicit SdlScaledTextureCache(SDL_Renderer* renderer);
    ~SdlScaledTextureCache();
    SdlScaledTextureCache(const SdlScaledTextureCache&) = delete;
    SdlScaledTextureCache& operator=(const SdlScaledTextureCache&) = delete;

    static bool Fits(const Texture2D* texture, int width, int height);
    // The copy for `request` (its size is columns x rows), made on a miss;
    // null when it does not fit the cache. `opaque`: every pixel has alpha 255.
    // `copyPixels`, when given, gets the copy's ARGB8888 rows (valid until the
    // next Get or EndFrame), for writing straight into a software target.
    SDL_Texture* Get(const Request& request, bool& opaque, const std::uint32_t** copyPixels = nullptr);
    // Ages the cache and releases old copies.
    void EndFrame();
    std::size_t CachedCopies() const { return entries.size(); }
    std::size_t CachedPixels() const { return pixels; }

private:
    struct Key {
        std::uint64_t texture = 0;
        std::uint64_t version = 0;
        std::uint32_t tint = 0;
        std::vector<std::uint16_t> columns;
        std::vector<std::uint16_t> rows;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        std::int64_t lastUsed = 0;
        std::list<const Key*>::iterator age; // place in `byAge`
        std::vector<std::uint32_t> pixels;   // ARGB8888, row by row
    };
    bool MakeRoom(std::size_t wanted);
    void Drop(std::unordered_map<Key, Entry, KeyHash>::iterator it);
    SDL_Texture* Make(const Request& request, bool& opaque);

    SDL_Renderer* renderer;
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::list<const Key*> byAge; // least recently used first
    std::size_t pixels = 0;
    std::int64_t frame = 0;
    Key probe; // reused for look-ups
    std::vector<Color32> texels;
    std::vector<std::uint32_t> argb;
};

} // namespace engine
