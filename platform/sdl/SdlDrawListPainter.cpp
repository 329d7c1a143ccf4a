#include "platform/sdl/SdlDrawListPainter.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "platform/sdl/SdlTextCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Intersection of two rects as whole pixels: x, y, w, h.
void PixelRect(Rect a, const Rect *b, int out[4]) {
    float x0 = a.xMin(), y0 = a.yMin(), x1 = a.xMax(), y1 = a.yMax();
    if (b) {
        x0 = std::max(x0, b->xMin());
        y0 = std::max(y0, b->yMin());
        x1 = std::min(x1, b->xMax());
        y1 = std::min(y1, b->yMax());
    }
    out[0] = static_cast<int>(std::floor(x0));
    out[1] = static_cast<int>(std::floor(y0));
    out[2] = std::max(0, static_cast<int>(std::ceil(x1)) - out[0]);
    out[3] = std::max(0, static_cast<int>(std::ceil(y1)) - out[1]);
}

} // namespace

SdlDrawListPainter::SdlDrawListPainter(SDL_Renderer *renderer, SdlTextCache &text) : renderer(renderer), text(text) {}

SdlDrawListPainter::~SdlDrawListPainter() {
    for (auto &[id, uploaded] : textures)
        SDL_DestroyTexture(uploaded.texture);
}

void SdlDrawListPainter::Paint(const DrawList &list) {
    SDL_RenderSetClipRect(renderer, nullptr);
    clipSet = false;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const DrawCommand &command : list.commands) {
        SetClip(list, command);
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
    SDL_RenderSetClipRect(renderer, nullptr);
    clipSet = false;
}

void SdlDrawListPainter::SetClip(const DrawList &list, const DrawCommand &command) {
    // Every command stays inside its view; a command's own clip narrows it.
    Rect view = command.view >= 0 && command.view < static_cast<int>(list.views.size())
                    ? list.views[static_cast<std::size_t>(command.view)].rect
                    : Rect(0, 0, static_cast<float>(list.screenWidth), static_cast<float>(list.screenHeight));
    int wanted[4];
    PixelRect(view, command.hasClip ? &command.clip : nullptr, wanted);
    bool whole = wanted[0] <= 0 && wanted[1] <= 0 && wanted[0] + wanted[2] >= list.screenWidth &&
                 wanted[1] + wanted[3] >= list.screenHeight;
    if (whole) {
        if (clipSet)
            SDL_RenderSetClipRect(renderer, nullptr);
        clipSet = false;
        return;
    }
    if (clipSet && std::equal(wanted, wanted + 4, clip))
        return;
    std::copy(wanted, wanted + 4, clip);
    clipSet = true;
    SDL_Rect area{clip[0], clip[1], clip[2], clip[3]};
    SDL_RenderSetClipRect(renderer, &area);
}

void SdlDrawListPainter::DrawTriangles(const DrawList &list, const DrawCommand &command) {
    if (command.vertexCount == 0 || command.indexCount == 0)
        return;
    if (command.firstVertex + command.vertexCount > list.vertices.size() ||
        command.firstIndex + command.indexCount > list.indices.size()) {
        LogError(Str("Draw command from '", command.source, "' points outside the vertex arrays; skipped"));
        return;
    }
    const DrawVertex *vertices = list.vertices.data() + command.firstVertex;
    bool opaqueColours = true;
    for (std::uint32_t i = 0; i < command.vertexCount && opaqueColours; ++i)
        opaqueColours = vertices[i].color.a == 255;
    // Blending costs the software renderer most of its time: skip it where
    // it cannot show.
    SDL_Texture *texture = nullptr;
    if (command.texture) {
        bool opaqueTexture = false;
        texture = TextureFor(command.texture, opaqueTexture);
        if (texture)
            SDL_SetTextureBlendMode(texture, opaqueColours && opaqueTexture ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, opaqueColours ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    const int *indices = list.indices.data() + command.firstIndex;
    const char *base = reinterpret_cast<const char *>(vertices);
    constexpr int STRIDE = sizeof(DrawVertex);
    SDL_RenderGeometryRaw(renderer, texture, reinterpret_cast<const float *>(base + offsetof(DrawVertex, position)),
                          STRIDE, reinterpret_cast<const SDL_Color *>(base + offsetof(DrawVertex, color)), STRIDE,
                          reinterpret_cast<const float *>(base + offsetof(DrawVertex, uv)), STRIDE,
                          static_cast<int>(command.vertexCount), indices, static_cast<int>(command.indexCount),
                          sizeof(int));
}

void SdlDrawListPainter::DrawText(const DrawCommand &command) {
    int wrapWidth = command.wrap ? static_cast<int>(std::floor(command.rect.width)) : 0;
    SdlTextCache::Run run = text.Get(command.text, command.fontSize, command.fontStyle, command.alignment, wrapWidth);
    if (!run.texture)
        return;
    SDL_SetTextureColorMod(run.texture, Channel(command.color.r), Channel(command.color.g), Channel(command.color.b));
    SDL_SetTextureAlphaMod(run.texture, Channel(command.color.a));
    SDL_FRect target{command.position.x, command.position.y, static_cast<float>(run.width) * run.scale,
                     static_cast<float>(run.height) * run.scale};
    SDL_RenderCopyF(renderer, run.texture, nullptr, &target);
}

SDL_Texture *SdlDrawListPainter::TextureFor(const std::shared_ptr<const Texture2D> &source, bool &opaque) {
    Uploaded &uploaded = textures[source->Id()];
    uploaded.lastUsed = frame;
    opaque = uploaded.opaque;
    if (uploaded.texture && uploaded.version == source->version())
        return uploaded.texture;
    int width = source->width(), height = source->height();
    if (uploaded.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(uploaded.texture, nullptr, nullptr, &w, &h);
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
            textures.erase(source->Id());
            return nullptr;
        }
    }
    SDL_SetTextureScaleMode(uploaded.texture,
                            source->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    std::vector<Color32> rows = source->GetPixelsTopDown();
    uploaded.opaque = std::all_of(rows.begin(), rows.end(), [](const Color32 &c) { return c.a == 255; });
    std::vector<std::uint8_t> argb(rows.size() * 4);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rows.data(), width * 4, SDL_PIXELFORMAT_ARGB8888,
                      argb.data(), width * 4);
    SDL_UpdateTexture(uploaded.texture, nullptr, argb.data(), width * 4);
    opaque = uploaded.opaque;
    uploaded.version = source->version();
    uploaded.source = source;
    return uploaded.texture;
}

void SdlDrawListPainter::EndFrame() {
    ++frame;
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.source.expired() || frame - it->second.lastUsed > KEEP_FRAMES) {
            SDL_DestroyTexture(it->second.texture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
