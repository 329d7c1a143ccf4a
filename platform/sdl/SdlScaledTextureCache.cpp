/*
 * Builds small ARGB copies of a texture, already scaled and tinted, and hands them out again while
 * the same request recurs. Get looks the request up by key; on a miss it evicts old copies until
 * the new one fits the pixel budget, then makes it. The map owns the copies, and a list of
 * pointers to the map's keys orders them by last use. Hits and new copies go to the back of that
 * list, so both eviction and ageing work from its front. Calling EndFrame once per frame moves the
 * clock they compare against.
 */
#include "platform/sdl/SdlScaledTextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

#include <SDL.h>

namespace engine {
namespace {

// Packs in ARGB8888 order, so opaque red is 0xffff0000.
std::uint32_t Packed(Color32 c) {
    return std::uint32_t(c.a) << 24 | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
}

// Channel product with the rounding SDL's modulation uses.
std::uint32_t Modulate(std::uint32_t texel, std::uint32_t tint) {
    // Rounds down: 200 tinted by 128 gives 25600 / 255 = 100. A tint of 255 leaves the texel
    // unchanged.
    return texel * tint / 255;
}

} // namespace

std::size_t SdlScaledTextureCache::KeyHash::operator()(const Key& key) const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t value) { h = (h ^ value) * 1099511628211ull; };
    mix(key.texture);
    mix(key.version);
    mix(key.tint);
    // Mixing in both lengths marks where columns end and rows begin, so the same indices split
    // differently hash differently.
    mix(key.columns.size() << 16 | key.rows.size());
    for (std::uint16_t c : key.columns)
        mix(c);
    for (std::uint16_t r : key.rows)
        mix(r);
    return static_cast<std::size_t>(h);
}

SdlScaledTextureCache::SdlScaledTextureCache(SDL_Renderer* renderer) : renderer(renderer) {}

SdlScaledTextureCache::~SdlScaledTextureCache() {
    for (auto& [key, entry] : entries)
        SDL_DestroyTexture(entry.texture);
}

bool SdlScaledTextureCache::Fits(const Texture2D* texture, int width, int height) {
    // Without a texture only the copy's size counts. A 128 x 128 copy just fits with 16384 pixels;
    // 129 x 128 does not.
    if (texture && (texture->width() > MAX_TEXTURE_SIDE || texture->height() > MAX_TEXTURE_SIDE))
        return false;
    return width > 0 && height > 0 && width * height <= MAX_COPY_PIXELS;
}

SDL_Texture* SdlScaledTextureCache::Get(const Request& request, bool& opaque, const std::uint32_t** copyPixels) {
    const int width = static_cast<int>(request.columns.size()), height = static_cast<int>(request.rows.size());
    if (!Fits(request.texture, width, height))
        return nullptr;
    // `probe` is a member so that its vectors keep their capacity and a hit normally allocates
    // nothing.
    probe.texture = request.texture ? request.texture->Id() : 0;
    probe.version = request.texture ? request.texture->version() : 0;
    probe.tint = Packed(request.tint);
    probe.columns = request.columns;
    probe.rows = request.rows;
    if (auto it = entries.find(probe); it != entries.end()) {
        Entry& entry = it->second;
        entry.lastUsed = frame;
        // Splicing relinks the node without copying it, so `entry.age` stays valid.
        byAge.splice(byAge.end(), byAge, entry.age);
        opaque = entry.opaque;
        if (copyPixels)
            *copyPixels = entry.pixels.data();
        return entry.texture;
    }
    const std::size_t wanted = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (!MakeRoom(wanted))
        return nullptr;
    SDL_Texture* texture = Make(request, opaque);
    if (!texture)
        return nullptr;
    // The pixels are copied out of the scratch buffer `argb`, which the next Make overwrites.
    auto [it, added] = entries.emplace(probe, Entry{texture, opaque, frame, {}, argb});
    // Pointers to keys in an unordered_map survive rehashing, so the list may hold them until the
    // entry is erased.
    it->second.age = byAge.insert(byAge.end(), &it->first);
    pixels += wanted;
    if (copyPixels)
        *copyPixels = it->second.pixels.data();
    return texture;
}

bool SdlScaledTextureCache::MakeRoom(std::size_t wanted) {
    // The budget of 8388608 pixels holds 512 copies of the largest size.
    while (pixels + wanted > MAX_PIXELS) {
        if (byAge.empty())
            return false;
        auto it = entries.find(*byAge.front());
        // Everything left was drawn this frame: dropping it would only thrash.
        if (it->second.lastUsed == frame)
            return false;
        Drop(it);
    }
    return true;
}

void SdlScaledTextureCache::Drop(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
    pixels -= it->first.columns.size() * it->first.rows.size();
    SDL_DestroyTexture(it->second.texture);
    // The list node points at the key inside the map entry, so it goes before the entry does.
    byAge.erase(it->second.age);
    entries.erase(it);
}

SDL_Texture* SdlScaledTextureCache::Make(const Request& request, bool& opaque) {
    const int width = static_cast<int>(request.columns.size()), height = static_cast<int>(request.rows.size());
    const int sourceWidth = request.texture ? request.texture->width() : 1;
    if (request.texture)
        texels = request.texture->GetPixelsTopDown();
    else
        texels.assign(1, Color32(255, 255, 255, 255));
    argb.resize(request.columns.size() * request.rows.size());
    const Color32 tint = request.tint;
    std::uint32_t alphaAnd = 0xff;
    std::uint32_t* out = argb.data();
    for (std::uint16_t row : request.rows) {
        // Rows and columns index the texels directly, so they must lie inside the texture.
        const Color32* line = texels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(sourceWidth);
        for (std::uint16_t column : request.columns) {
            const Color32 t = line[column];
            const std::uint32_t a = Modulate(t.a, tint.a);
            // Stays 0xff only if every alpha is 255; a single 254 clears a bit for good.
            alphaAnd &= a;
            *out++ = a << 24 | Modulate(t.r, tint.r) << 16 | Modulate(t.g, tint.g) << 8 | Modulate(t.b, tint.b);
        }
    }
    opaque = alphaAnd == 0xff;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        LogError(Str("Cannot make a ", width, "x", height, " copy of texture '",
                     (request.texture ? request.texture->name : std::string("flat")), "': ", SDL_GetError()));
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, argb.data(), width * 4);
    // An opaque copy needs no blending, so SDL can simply overwrite the target.
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

void SdlScaledTextureCache::EndFrame() {
    ++frame;
    while (!byAge.empty()) {
        auto it = entries.find(*byAge.front());
        // A copy last used in frame 0 survives frame 120 and goes at 121. The first one young
        // enough ends the loop, since all behind it were used no earlier.
        if (frame - it->second.lastUsed <= KEEP_FRAMES)
            break;
        Drop(it);
    }
}

} // namespace engine
