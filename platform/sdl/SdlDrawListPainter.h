#pragma once
// Draws a DrawList with an SDL renderer: clears as fills, triangles through
// SDL_RenderGeometryRaw straight from the list's arrays (textured ones whose
// coordinates leave [0, 1] cut to fit first, see SdlTextureWrap), text as
// cached textures. Textures are uploaded once per Texture2D version and released
// when unused.
//
// On the software renderer, commands made only of upright single-colour
// quads (sprites, UI) become same-size blits of a cached scaled and tinted
// copy (flat ones too: SDL fills short rows slower than it blits them), or
// batched rect fills when too big to copy. They cover the pixels SDL gives
// such a quad and sample the texel under each pixel centre, so they paint
// what the triangles do. Opaque ones are written straight into the target
// surface: SDL's per-rect fill and blit set-up costs more than the pixels.
#include "engine/render/DrawList.h"
#include "platform/sdl/SdlScaledTextureCache.h"
#include "platform/sdl/SdlTextureWrap.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;

namespace engine {

class SdlTextCache;
class Texture2D;

class SdlDrawListPainter {
public:
    // Textures unused for this many frames are released.
    static constexpr int KEEP_FRAMES = 120;

    // `target`: the surface a renderer from SDL_CreateSoftwareRenderer draws
    // on (a window's software renderer is found without it).
    SdlDrawListPainter(SDL_Renderer* renderer, SdlTextCache& text, SDL_Surface* target = nullptr);
    ~SdlDrawListPainter();
    SdlDrawListPainter(const SdlDrawListPainter&) = delete;
    SdlDrawListPainter& operator=(const SdlDrawListPainter&) = delete;

    // Clears the target to black and draws every command in order.
    void Paint(const DrawList& list);
    // Ages the texture cache.
    void EndFrame();
    std::size_t CachedTextures() const { return textures.size(); }
    std::size_t CachedCopies() const { return copies.CachedCopies(); }
    // Upright quads through rect fills and blits (on by default for the
    // software renderer); off, everything goes through the triangles.
    void SetQuadFastPath(bool on) { quadFastPath = on; }

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::weak_ptr<const Texture2D> source;
        std::int64_t lastUsed = 0;
        bool opaque = false;  // every texel has alpha 255
        bool uniform = false; // every texel the same
    };
    SDL_Texture* TextureFor(const std::shared_ptr<const Texture2D>& texture, bool& opaque, bool* uniform = nullptr);
    void SetClip(const DrawList& list, const DrawCommand& command);
    void DrawTriangles(const DrawList& list, const DrawCommand& command);
    void DrawGeometry(const DrawVertex* vertices, std::uint32_t vertexCount, const DrawCommand& command,
                      SDL_Texture* texture, const int* indices, int indexCount);
    // One upright quad of a command, in pixels.
    struct Quad {
        float left, top, right, bottom;     // corner positions
        float uLeft, vTop, uRight, vBottom; // texture coordinates there
        Color32 color;
        int index = 0; // of its first index in the command
    };
    bool ReadQuads(const DrawList& list, const DrawCommand& command);
    bool DrawQuads(const DrawList& list, const DrawCommand& command);
    bool Copyable(const DrawList& list, const std::shared_ptr<const Texture2D>& source, const Quad& quad,
                  const SDL_Rect& area);
    void FillQuad(const Quad& quad, const SDL_Rect& area);
    void FlushFills();
    SDL_Surface* DirectTarget() const;
    void BeginDirect();
    void WriteFill(Color32 color, const SDL_Rect& area);
    bool WriteCopy(const std::uint32_t* pixels, const SDL_Rect& area);
    void DrawText(const DrawCommand& command);

    SDL_Renderer* renderer;
    SdlTextCache& text;
    std::unordered_map<std::uint64_t, Uploaded> textures;
    std::int64_t frame = 0;
    bool clipSet = false;
    int clip[4] = {0, 0, 0, 0};

    bool quadFastPath = false;
    bool software = false;
    SDL_Surface* givenTarget = nullptr;
    // Where opaque quads are written directly during a Paint, if anywhere.
    SDL_Surface* target = nullptr;
    SdlScaledTextureCache copies;
    // Textured commands whose coordinates leave [0, 1], cut to fit.
    SdlTextureWrap wrap;
    SdlScaledTextureCache::Request request;
    std::vector<Quad> quads;
    // Flat quads of one colour waiting for a single SDL_RenderFillRects.
    std::vector<SDL_Rect> fills;
    Color32 fillColor;
};

} // namespace engine
