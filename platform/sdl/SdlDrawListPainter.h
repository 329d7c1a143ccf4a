#pragma once
// Draws a DrawList with an SDL renderer: clears as fills, triangles through
// SDL_RenderGeometryRaw straight from the list's arrays, text as cached
// textures. Textures are uploaded once per Texture2D version and released
// when unused.
#include "engine/render/DrawList.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlTextCache;
class Texture2D;

class SdlDrawListPainter {
public:
    // Textures unused for this many frames are released.
    static constexpr int KEEP_FRAMES = 120;

    SdlDrawListPainter(SDL_Renderer *renderer, SdlTextCache &text);
    ~SdlDrawListPainter();
    SdlDrawListPainter(const SdlDrawListPainter &) = delete;
    SdlDrawListPainter &operator=(const SdlDrawListPainter &) = delete;

    // Clears the target to black and draws every command in order.
    void Paint(const DrawList &list);
    // Ages the texture cache.
    void EndFrame();
    std::size_t CachedTextures() const { return textures.size(); }

private:
    struct Uploaded {
        SDL_Texture *texture = nullptr;
        std::uint64_t version = 0;
        std::weak_ptr<const Texture2D> source;
        std::int64_t lastUsed = 0;
        bool opaque = false; // every texel has alpha 255
    };
    SDL_Texture *TextureFor(const std::shared_ptr<const Texture2D> &texture, bool &opaque);
    void SetClip(const DrawList &list, const DrawCommand &command);
    void DrawTriangles(const DrawList &list, const DrawCommand &command);
    void DrawText(const DrawCommand &command);

    SDL_Renderer *renderer;
    SdlTextCache &text;
    std::unordered_map<std::uint64_t, Uploaded> textures;
    std::int64_t frame = 0;
    bool clipSet = false;
    int clip[4] = {0, 0, 0, 0};
};

} // namespace engine
