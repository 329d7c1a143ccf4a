/*
 * Draws a list of clears, triangles and text through an SDL renderer, in list order. Triangle
 * commands made up of upright quads can take a faster path on the software renderer: pixels
 * written straight to the surface, ready-stretched copies from a cache, or flat fills batched by
 * colour. Other triangles go to SDL as raw geometry. Batched fills stay pending, so they must be
 * flushed before anything else is drawn or the clip moves. The direct target is found anew for
 * each Paint, while uploaded textures are kept between frames until EndFrame drops them.
 */
#include "platform/sdl/SdlDrawListPainter.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextureWrap.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

// Clamped before scaling, because a value outside 0..1 would wrap in eight bits: 1.2 gives 255,
// and 0.5 rounds to 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Intersection of two rects as whole pixels: x, y, w, h.
void PixelRect(Rect a, const Rect* b, int out[4]) {
    float x0 = a.xMin(), y0 = a.yMin(), x1 = a.xMax(), y1 = a.yMax();
    if (b) {
        x0 = std::max(x0, b->xMin());
        y0 = std::max(y0, b->yMin());
        x1 = std::min(x1, b->xMax());
        y1 = std::min(y1, b->yMax());
    }
    // Rounded outwards so that partly covered pixels stay inside: 10.2 to 20.1 gives x = 10 and
    // width 11. Rects that don't meet give a size of 0, not a negative one.
    out[0] = static_cast<int>(std::floor(x0));
    out[1] = static_cast<int>(std::floor(y0));
    out[2] = std::max(0, static_cast<int>(std::ceil(x1)) - out[0]);
    out[3] = std::max(0, static_cast<int>(std::ceil(y1)) - out[1]);
}

// Upright quads are at most this far off whole alignment, in pixels.
constexpr float ALIGNED = 1e-3f;

bool Near(float a, float b) {
    return std::fabs(a - b) <= ALIGNED;
}

// The whole-pixel rect SDL's software renderer gives an upright quad it
// draws from two triangles (truncated corner and size), so both paths cover
// the same pixels.
SDL_Rect PixelArea(float left, float top, float right, float bottom) {
    // The size is truncated from the difference, not from the far edge: 10.6 to 20.4 starts at 10
    // and is 9 wide, although the edges truncate to 10 and 20.
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

// Texel (column or row) each of `count` pixels samples when SDL stretches
// texels `from`..`to` (texture coordinates) over them: whole source texels
// and a 16.16 fixed-point step starting half a step in, as its scaled blits do.
void Samples(int count, float from, float to, int texels, std::vector<std::uint16_t>& out) {
    // `count` must be above zero, since it divides the step; DrawQuads skips empty areas first.
    // Four pixels over two texels step by 0.5 from 0.25, which samples columns 0, 0, 1, 1. The
    // clamp holds coordinates that lie slightly outside 0..1 within the texture.
    const float scale = static_cast<float>(texels);
    const int first = static_cast<int>(from * scale), size = static_cast<int>((to - from) * scale);
    out.resize(static_cast<std::size_t>(count));
    const std::int64_t step = (static_cast<std::int64_t>(std::max(size, 1)) << 16) / count;
    std::int64_t position = step / 2;
    for (int i = 0; i < count; ++i, position += step)
        out[static_cast<std::size_t>(i)] =
            static_cast<std::uint16_t>(std::clamp(first + static_cast<int>(position >> 16), 0, texels - 1));
}

} // namespace

SdlDrawListPainter::SdlDrawListPainter(SDL_Renderer* renderer, SdlTextCache& text, SDL_Surface* target)
    : renderer(renderer), text(text), givenTarget(target), copies(renderer) {
    SDL_RendererInfo info{};
    // If the query fails, this stays false and the quad path stays off.
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    quadFastPath = software;
}

// The renderer must outlive the painter: destroying an SDL renderer frees its textures, and these
// handles would then be dead.
SdlDrawListPainter::~SdlDrawListPainter() {
    for (auto& [id, uploaded] : textures)
        SDL_DestroyTexture(uploaded.texture);
}

void SdlDrawListPainter::Paint(const DrawList& list) {
    // `clipSet` mirrors the renderer's clip, so both are reset together here; a clip left by other
    // drawing would otherwise go unnoticed by SetClip.
    SDL_RenderSetClipRect(renderer, nullptr);
    clipSet = false;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    fills.clear();
    // Looked up for each list, since SDL replaces a window's surface when the window is resized.
    target = DirectTarget();
    for (const DrawCommand& command : list.commands) {
        SetClip(list, command);
        // Only untextured triangles can join the pending fills. Anything else would be drawn
        // beneath fills that come before it in the list.
        if (command.kind != DrawKind::Triangles || command.texture)
            FlushFills();
        switch (command.kind) {
        case DrawKind::Clear: {
            // The window has no alpha: a clear always covers what was there.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, Channel(command.color.r), Channel(command.color.g),
                                   Channel(command.color.b), 255);
            SDL_FRect area{command.rect.x, command.rect.y, command.rect.width, command.rect.height};
            SDL_RenderFillRectF(renderer, &area);
            break;
        }
        case DrawKind::Triangles:
            DrawTriangles(list, command);
            break;
        case DrawKind::Text:
            DrawText(command);
            break;
        }
    }
    // The last fills must go out while their clip is still set.
    FlushFills();
    SDL_RenderSetClipRect(renderer, nullptr);
    clipSet = false;
    target = nullptr;
}

// Finds the surface whose pixels may be written without SDL. Null is a normal answer: the painter
// then does all its drawing through renderer calls.
SDL_Surface* SdlDrawListPainter::DirectTarget() const {
    // With a render target set, drawing goes to a texture and not to this surface.
    if (!software || !quadFastPath || SDL_GetRenderTarget(renderer))
        return nullptr;
    SDL_Surface* surface = givenTarget;
    if (!surface) {
        SDL_Window* window = SDL_RenderGetWindow(renderer);
        surface = window ? SDL_GetWindowSurface(window) : nullptr;
    }
    if (!surface || SDL_MUSTLOCK(surface) || !surface->pixels)
        return nullptr;
    // Both formats hold 32-bit pixels with red, green and blue in the same places, so ARGB copies
    // can be moved in with a plain memcpy.
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888)
        return nullptr;
    // Only where list pixels are surface pixels.
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    // With a scale of 2, for example, SDL would put list pixel 10 at surface pixel 20, and direct
    // writes would land elsewhere.
    if (scaleX != 1.0f || scaleY != 1.0f || viewport.x != 0 || viewport.y != 0 || viewport.w != surface->w ||
        viewport.h != surface->h)
        return nullptr;
    return surface;
}

void SdlDrawListPainter::BeginDirect() {
    // SDL batches its commands: what came before must land first.
    FlushFills();
    // FlushFills only queues its rectangles with SDL, so this has to follow it; in the other order
    // they would later land on top of the pixels written directly.
    SDL_RenderFlush(renderer);
}

void SdlDrawListPainter::WriteFill(Color32 color, const SDL_Rect& area) {
    // Direct writes bypass SDL's clip, so it is applied by hand. An area from 90 to 120 under a
    // clip from 100 to 150 keeps the 20 columns from 100.
    SDL_Rect bounds{0, 0, target->w, target->h};
    if (clipSet) {
        const SDL_Rect wanted{clip[0], clip[1], clip[2], clip[3]};
        if (!SDL_IntersectRect(&wanted, &bounds, &bounds))
            return;
    }
    SDL_Rect visible;
    if (!SDL_IntersectRect(&area, &bounds, &visible))
        return;
    // Alpha is fixed at 255 and nothing is blended, so only opaque colours may come here;
    // DrawQuads checks that.
    const Uint32 value = SDL_MapRGBA(target->format, color.r, color.g, color.b, 255);
    auto* row = static_cast<std::uint8_t*>(target->pixels) + visible.y * target->pitch;
    // Rows advance by the pitch in bytes, which may be more than width * 4.
    for (int y = 0; y < visible.h; ++y, row += target->pitch)
        std::fill_n(reinterpret_cast<Uint32*>(row) + visible.x, visible.w, value);
}

// `pixels` is packed, with area.w values to a row and no padding. The clip isn't looked at here:
// Copyable has already checked it for textured quads, the only ones that reach this. On false,
// DrawQuads draws the same copy through SDL.
bool SdlDrawListPainter::WriteCopy(const std::uint32_t* pixels, const SDL_Rect& area) {
    // Copies are only used whole, inside the clip.
    if (area.x < 0 || area.y < 0 || area.x + area.w > target->w || area.y + area.h > target->h)
        return false;
    auto* row = static_cast<std::uint8_t*>(target->pixels) + area.y * target->pitch;
    for (int y = 0; y < area.h; ++y, row += target->pitch, pixels += area.w)
        std::memcpy(reinterpret_cast<Uint32*>(row) + area.x, pixels, static_cast<std::size_t>(area.w) * 4);
    return true;
}

void SdlDrawListPainter::SetClip(const DrawList& list, const DrawCommand& command) {
    // Every command stays inside its view; a command's own clip narrows it.
    Rect view = command.view >= 0 && command.view < static_cast<int>(list.views.size())
                    ? list.views[static_cast<std::size_t>(command.view)].rect
                    : Rect(0, 0, static_cast<float>(list.screenWidth), static_cast<float>(list.screenHeight));
    // A view index outside the list falls back to the whole screen.
    int wanted[4];
    PixelRect(view, command.hasClip ? &command.clip : nullptr, wanted);
    // A clip that covers the screen is switched off altogether, so commands with different but
    // all-covering clips share one state and don't break up a batch.
    bool whole = wanted[0] <= 0 && wanted[1] <= 0 && wanted[0] + wanted[2] >= list.screenWidth &&
                 wanted[1] + wanted[3] >= list.screenHeight;
    if (whole) {
        if (clipSet) {
            FlushFills();
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        clipSet = false;
        return;
    }
    // Returning without a flush lets fills batch across commands that share a clip. The stored
    // `clip` counts only while `clipSet` is true.
    if (clipSet && std::equal(wanted, wanted + 4, clip))
        return;
    // Pending fills belong to the old clip and must be drawn before it changes.
    FlushFills();
    std::copy(wanted, wanted + 4, clip);
    clipSet = true;
    SDL_Rect area{clip[0], clip[1], clip[2], clip[3]};
    SDL_RenderSetClipRect(renderer, &area);
}

void SdlDrawListPainter::DrawTriangles(const DrawList& list, const DrawCommand& command) {
    if (command.vertexCount == 0 || command.indexCount == 0)
        return;
    // Both ranges are checked before pointers into the arrays are formed. The indices themselves
    // count from the command's first vertex, not from the start of the list.
    if (command.firstVertex + command.vertexCount > list.vertices.size() ||
        command.firstIndex + command.indexCount > list.indices.size()) {
        LogError(Str("Draw command from '", command.source, "' points outside the vertex arrays; skipped"));
        return;
    }
    const DrawVertex* vertices = list.vertices.data() + command.firstVertex;
    const int* indices = list.indices.data() + command.firstIndex;
    // Here the geometry is cut into new vertices and indices held by `wrap`, and those are drawn
    // in place of the command's own. The quad path is not tried for it.
    if (command.texture && SdlTextureWrap::Needed(vertices, command.vertexCount)) {
        FlushFills();
        bool opaqueTexture = false;
        SDL_Texture* texture = TextureFor(command.texture, opaqueTexture);
        wrap.Cut(vertices, command.vertexCount, indices, static_cast<int>(command.indexCount), *command.texture);
        if (texture && !wrap.indices().empty())
            DrawGeometry(wrap.vertices().data(), static_cast<std::uint32_t>(wrap.vertices().size()), command, texture,
                         wrap.indices().data(), static_cast<int>(wrap.indices().size()));
        return;
    }
    // DrawQuads returns false only before it has drawn anything, so falling through cannot draw a
    // quad twice.
    if (quadFastPath && DrawQuads(list, command))
        return;
    FlushFills();
    SDL_Texture* texture = nullptr;
    if (command.texture) {
        bool opaqueTexture = false;
        texture = TextureFor(command.texture, opaqueTexture);
    }
    DrawGeometry(vertices, command.vertexCount, command, texture, indices, static_cast<int>(command.indexCount));
}

void SdlDrawListPainter::DrawGeometry(const DrawVertex* vertices, std::uint32_t vertexCount, const DrawCommand& command,
                                      SDL_Texture* texture, const int* indices, int indexCount) {
    // One translucent vertex turns blending on for the whole call. Opaque parts look the same
    // either way; only the time differs.
    bool opaqueColours = true;
    for (std::uint32_t i = 0; i < vertexCount && opaqueColours; ++i)
        opaqueColours = vertices[i].color.a == 255;
    // Blending costs the software renderer most of its time: skip it where
    // it cannot show.
    if (texture) {
        bool opaqueTexture = false;
        // Called again just for the opaque flag; the caller has already uploaded this version, so
        // it comes from the cache.
        TextureFor(command.texture, opaqueTexture);
        SDL_SetTextureBlendMode(texture, opaqueColours && opaqueTexture ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, opaqueColours ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    const char* base = reinterpret_cast<const char*>(vertices);
    constexpr int STRIDE = sizeof(DrawVertex);
    // SDL reads positions, colours and coordinates in place, stepping by the vertex size. The
    // colour must therefore keep SDL_Color's layout of four bytes, and position and uv must remain
    // pairs of floats.
    SDL_RenderGeometryRaw(renderer, texture, reinterpret_cast<const float*>(base + offsetof(DrawVertex, position)),
                          STRIDE, reinterpret_cast<const SDL_Color*>(base + offsetof(DrawVertex, color)), STRIDE,
                          reinterpret_cast<const float*>(base + offsetof(DrawVertex, uv)), STRIDE,
                          static_cast<int>(vertexCount), indices, indexCount, sizeof(int));
}

// Fills `quads` only if the whole command consists of upright rectangles. One misfit returns false
// and leaves the list partly filled, so the caller must not use it then.
bool SdlDrawListPainter::ReadQuads(const DrawList& list, const DrawCommand& command) {
    quads.clear();
    // Four vertices and two triangles per quad: 12 vertices must come with exactly 18 indices.
    if (command.vertexCount % 4 != 0 || command.indexCount != command.vertexCount / 4 * 6)
        return false;
    const DrawVertex* vertices = list.vertices.data() + command.firstVertex;
    const int* indices = list.indices.data() + command.firstIndex;
    for (std::uint32_t q = 0; q < command.vertexCount / 4; ++q) {
        const DrawVertex* v = vertices + q * 4;
        const int* idx = indices + q * 6;
        const int first = static_cast<int>(q * 4);
        Quad quad;
        quad.index = static_cast<int>(q * 6);
        quad.color = v[0].color;
        quad.left = quad.right = v[0].position.x;
        quad.top = quad.bottom = v[0].position.y;
        for (int i = 1; i < 4; ++i) {
            quad.left = std::min(quad.left, v[i].position.x);
            quad.right = std::max(quad.right, v[i].position.x);
            quad.top = std::min(quad.top, v[i].position.y);
            quad.bottom = std::max(quad.bottom, v[i].position.y);
        }
        // On a quad this thin, Near could not tell left from right or top from bottom.
        if (quad.right - quad.left <= ALIGNED || quad.bottom - quad.top <= ALIGNED)
            return false;
        // Each vertex a distinct corner, all of one colour, with texture
        // coordinates that follow the axes.
        bool seen[4] = {false, false, false, false};
        for (int i = 0; i < 4; ++i) {
            const DrawVertex& vertex = v[i];
            const bool left = Near(vertex.position.x, quad.left), top = Near(vertex.position.y, quad.top);
            if (!left && !Near(vertex.position.x, quad.right))
                return false;
            if (!top && !Near(vertex.position.y, quad.bottom))
                return false;
            // Bit 0 means right and bit 1 means bottom: 0 is top left, 1 top right, 2 bottom left
            // and 3 bottom right.
            const int corner = (left ? 0 : 1) | (top ? 0 : 2);
            if (seen[corner] || std::memcmp(&vertex.color, &quad.color, sizeof(Color32)) != 0)
                return false;
            seen[corner] = true;
            float& u = left ? quad.uLeft : quad.uRight;
            float& w = top ? quad.vTop : quad.vBottom;
            // These two opposite corners supply all four texture edges: corner 0 gives uLeft and
            // vTop, corner 3 gives uRight and vBottom.
            if (corner == 0 || corner == 3) {
                u = vertex.uv.x;
                w = vertex.uv.y;
            }
        }
        // The other two corners must agree with the two diagonal ones.
        for (int i = 0; i < 4; ++i) {
            const bool left = Near(v[i].position.x, quad.left), top = Near(v[i].position.y, quad.top);
            // This turns away quads whose texture is rotated or skewed, which row and column
            // samples cannot express.
            if (!Near(v[i].uv.x, left ? quad.uLeft : quad.uRight) || !Near(v[i].uv.y, top ? quad.vTop : quad.vBottom))
                return false;
            if (v[i].uv.x < -ALIGNED || v[i].uv.x > 1.0f + ALIGNED || v[i].uv.y < -ALIGNED ||
                v[i].uv.y > 1.0f + ALIGNED)
                return false;
        }
        // Two triangles sharing one diagonal cover the rectangle once.
        int count[4] = {0, 0, 0, 0};
        for (int i = 0; i < 6; ++i) {
            // A quad may use only its own four vertices, so its six indices can later be drawn
            // alone.
            const int local = idx[i] - first;
            if (local < 0 || local > 3)
                return false;
            ++count[local];
        }
        if (idx[0] == idx[1] || idx[1] == idx[2] || idx[0] == idx[2] || idx[3] == idx[4] || idx[4] == idx[5] ||
            idx[3] == idx[5])
            return false;
        int shared[2], sharedCount = 0;
        // Indices 0 1 2 0 2 3 give counts 2, 1, 2, 1, so vertices 0 and 2 are shared. The same
        // triangle given twice counts 2, 2, 2, 0 and fails at the third 2.
        for (int i = 0; i < 4; ++i) {
            if (count[i] == 2 && sharedCount < 2)
                shared[sharedCount++] = i;
            else if (count[i] != 1)
                return false;
        }
        if (sharedCount != 2)
            return false;
        auto cornerOf = [&](int i) {
            return (Near(v[i].position.x, quad.left) ? 0 : 1) | (Near(v[i].position.y, quad.top) ? 0 : 2);
        };
        // Opposite corners differ in both bits, so their xor is 3 (0 and 3, or 1 and 2). Sharing a
        // side, such as corners 0 and 1, gives 1 or 2: those triangles overlap and leave part of
        // the rectangle bare.
        if ((cornerOf(shared[0]) ^ cornerOf(shared[1])) != 3)
            return false;
        quads.push_back(quad);
    }
    return true;
}

bool SdlDrawListPainter::Copyable(const DrawList& list, const std::shared_ptr<const Texture2D>& source,
                                  const Quad& quad, const SDL_Rect& area) {
    // SDL blends an unscaled blit with a slightly different rounding than a
    // fill or a stretch: copies are for opaque quads only.
    if (quad.color.a != 255 || !SdlScaledTextureCache::Fits(source.get(), area.w, area.h))
        return false;
    if (!source)
        return true;
    // SDL samples its own way where it mirrors, filters, or stretches only the
    // visible part of a clipped quad: leave those to it. Filtering shows
    // nothing on a texture of one colour.
    if (quad.uLeft > quad.uRight || quad.vTop > quad.vBottom)
        return false;
    bool opaque = false, uniform = false;
    if (!TextureFor(source, opaque, &uniform) || !opaque)
        return false;
    if (source->filterMode != FilterMode::Point && !uniform)
        return false;
    // These are left, top, right and bottom, taken from the clip if one is set and from the screen
    // otherwise. The quad must lie wholly within them.
    const int bounds[4] = {clipSet ? clip[0] : 0, clipSet ? clip[1] : 0, clipSet ? clip[0] + clip[2] : list.screenWidth,
                           clipSet ? clip[1] + clip[3] : list.screenHeight};
    return area.x >= bounds[0] && area.y >= bounds[1] && area.x + area.w <= bounds[2] && area.y + area.h <= bounds[3];
}

// Picks the cheapest way for each quad in turn: direct fill, direct copy, batched fill, geometry,
// or a blit of the cached copy. True means the whole command has been dealt with.
bool SdlDrawListPainter::DrawQuads(const DrawList& list, const DrawCommand& command) {
    if (!ReadQuads(list, command))
        return false;
    const Texture2D* source = command.texture.get();
    for (const Quad& quad : quads) {
        const SDL_Rect area = PixelArea(quad.left, quad.top, quad.right, quad.bottom);
        // Truncation can leave nothing: 10.2 to 10.9 is 0 pixels wide. It also keeps a zero count
        // away from Samples.
        if (area.w <= 0 || area.h <= 0)
            continue;
        if (target && !source && quad.color.a == 255) {
            BeginDirect();
            WriteFill(quad.color, area);
            continue;
        }
        // Even flat quads go through same-size copies: SDL fills short rows
        // slower than it blits them.
        SDL_Texture* copy = nullptr;
        const std::uint32_t* pixels = nullptr;
        bool opaque = false;
        if (Copyable(list, command.texture, quad, area)) {
            request.texture = source;
            request.tint = quad.color;
            // A flat quad is treated as a texture of one texel, so all its samples are 0.
            const int columns = source ? source->width() : 1, rows = source ? source->height() : 1;
            Samples(area.w, quad.uLeft, quad.uRight, columns, request.columns);
            Samples(area.h, quad.vTop, quad.vBottom, rows, request.rows);
            copy = copies.Get(request, opaque, target ? &pixels : nullptr);
            // A direct copy overwrites what is there, so the stretched pixels must be opaque.
            if (copy && target && opaque && pixels) {
                BeginDirect();
                if (WriteCopy(pixels, area))
                    continue;
            }
        }
        // With no copy, a flat quad joins the batch and must not reach the flush below, which
        // would end the batch at each quad.
        if (!copy && !source) {
            FillQuad(quad, area);
            continue;
        }
        FlushFills();
        if (!copy) {
            bool opaqueTexture = false;
            SDL_Texture* texture = TextureFor(command.texture, opaqueTexture);
            // The whole vertex range is passed with just this quad's six indices, because they
            // count from the command's first vertex.
            if (texture)
                DrawGeometry(list.vertices.data() + command.firstVertex, command.vertexCount, command, texture,
                             list.indices.data() + command.firstIndex + quad.index, 6);
            continue;
        }
        SDL_RenderCopy(renderer, copy, nullptr, &area);
    }
    return true;
}

void SdlDrawListPainter::FillQuad(const Quad& quad, const SDL_Rect& area) {
    // A batch has one colour: red, red, blue, red goes to SDL as three calls. `fillColor` has
    // meaning only while `fills` isn't empty.
    if (!fills.empty() && std::memcmp(&fillColor, &quad.color, sizeof(Color32)) != 0)
        FlushFills();
    fillColor = quad.color;
    fills.push_back(area);
}

void SdlDrawListPainter::FlushFills() {
    if (fills.empty())
        return;
    // Blend mode and draw colour are set at each flush, since clears and geometry change the same
    // renderer state.
    SDL_SetRenderDrawBlendMode(renderer, fillColor.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, fillColor.r, fillColor.g, fillColor.b, fillColor.a);
    SDL_RenderFillRects(renderer, fills.data(), static_cast<int>(fills.size()));
    fills.clear();
}

void SdlDrawListPainter::DrawText(const DrawCommand& command) {
    // A width of 0 is passed when the command doesn't wrap.
    int wrapWidth = command.wrap ? static_cast<int>(std::floor(command.rect.width)) : 0;
    SdlTextCache::Run run = text.Get(command.text, command.fontSize, command.fontStyle, command.alignment, wrapWidth);
    if (!run.texture)
        return;
    // Colour is applied as a tint at drawing time and is not part of the lookup, so the same run
    // can be drawn in different colours. Both mods are set on each draw because the texture keeps
    // the last ones.
    SDL_SetTextureColorMod(run.texture, Channel(command.color.r), Channel(command.color.g), Channel(command.color.b));
    SDL_SetTextureAlphaMod(run.texture, Channel(command.color.a));
    // The run's size is in texture pixels: 200 by 40 at scale 0.5 covers 100 by 20.
    SDL_FRect target{command.position.x, command.position.y, static_cast<float>(run.width) * run.scale,
                     static_cast<float>(run.height) * run.scale};
    SDL_RenderCopyF(renderer, run.texture, nullptr, &target);
}

// Returns the SDL copy of `source`, uploading it on first use or when its version has changed. The
// flags describe the pixels of the upload returned; after a failure, null comes back and they
// should not be relied on.
SDL_Texture* SdlDrawListPainter::TextureFor(const std::shared_ptr<const Texture2D>& source, bool& opaque,
                                            bool* uniform) {
    // The first use creates a blank entry here, and marking it used keeps EndFrame from dropping
    // it.
    Uploaded& uploaded = textures[source->Id()];
    uploaded.lastUsed = frame;
    opaque = uploaded.opaque;
    if (uniform)
        *uniform = uploaded.uniform;
    if (uploaded.texture && uploaded.version == source->version())
        return uploaded.texture;
    int width = source->width(), height = source->height();
    if (uploaded.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(uploaded.texture, nullptr, nullptr, &w, &h);
        // A new version of the same size reuses the SDL texture; a static texture cannot be
        // resized, so another size needs a new one.
        if (w != width || h != height) {
            SDL_DestroyTexture(uploaded.texture);
            uploaded.texture = nullptr;
        }
    }
    if (!uploaded.texture) {
        // The target's own channel order keeps SDL's blits on their fast paths.
        uploaded.texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!uploaded.texture) {
            LogError(Str("Cannot upload texture '", source->name, "' (", width, "x", height, "): ", SDL_GetError()));
            // Removes the blank entry, so no entry without a texture remains and the next call
            // tries again. `uploaded` refers into the map and is dead after this line.
            textures.erase(source->Id());
            return nullptr;
        }
    }
    SDL_SetTextureScaleMode(uploaded.texture,
                            source->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    std::vector<Color32> rows = source->GetPixelsTopDown();
    uploaded.opaque = std::all_of(rows.begin(), rows.end(), [](const Color32& c) { return c.a == 255; });
    uploaded.uniform = std::all_of(rows.begin(), rows.end(), [&rows](const Color32& c) {
        return std::memcmp(&c, rows.data(), sizeof(Color32)) == 0;
    });
    std::vector<std::uint8_t> argb(rows.size() * 4);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rows.data(), width * 4, SDL_PIXELFORMAT_ARGB8888,
                      argb.data(), width * 4);
    SDL_UpdateTexture(uploaded.texture, nullptr, argb.data(), width * 4);
    // Set a second time, because the values given out at the top described the previous upload.
    opaque = uploaded.opaque;
    if (uniform)
        *uniform = uploaded.uniform;
    // Recorded after the upload, so the early return above matches only pixels that have been
    // passed to SDL.
    uploaded.version = source->version();
    uploaded.source = source;
    return uploaded.texture;
}

// Belongs after a frame's painting: it advances the counter that TextureFor stamps on entries. The
// stored source doesn't keep a texture alive, so an entry goes once its source is gone, or once it
// has been unused for more than KEEP_FRAMES frames.
void SdlDrawListPainter::EndFrame() {
    ++frame;
    copies.EndFrame();
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.source.expired() || frame - it->second.lastUsed > KEEP_FRAMES) {
            SDL_DestroyTexture(it->second.texture);
            // Erasing returns the next entry, so the iterator moves on only in the other branch.
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
