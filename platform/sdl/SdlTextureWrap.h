#pragma once
// Textured triangles whose texture coordinates leave [0, 1], made drawable:
// SDL_RenderGeometryRaw refuses a whole call when any coordinate is outside
// and has no wrap modes. Each triangle is cut at the whole coordinates it
// crosses and every piece's coordinates are moved into [0, 1] as the
// texture's wrap mode samples them (repeat, mirror, or clamp: the pieces
// beyond an edge take the middle of its texels, as SDL samples a coordinate
// of exactly 1 from the opposite edge). The draw list's coordinates are affine in screen space, as SDL
// interpolates them, so the pieces paint what one wrapped triangle would.
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <vector>

namespace engine {

class SdlTextureWrap {
public:
    // A triangle crossing more cells than this has its coordinates clamped
    // into [0, 1] instead of cut (a stretched look, but drawn).
    static constexpr int MAX_PIECES = 1024;

    // Whether any of the vertices has a texture coordinate outside [0, 1].
    static bool Needed(const DrawVertex* vertices, std::uint32_t count);

    // Replaces vertices() and indices() with the triangles of `indices`
    // (relative to `vertices`) cut and moved into [0, 1] by the texture's
    // wrap mode.
    // Triangles with indices outside the vertices or coordinates that are
    // not finite are dropped.
    void Cut(const DrawVertex* vertices, std::uint32_t vertexCount, const int* indices, int indexCount,
             const Texture2D& texture);

    const std::vector<DrawVertex>& vertices() const { return outVertices; }
    const std::vector<int>& indices() const { return outIndices; }

private:
    void CutTriangle(const DrawVertex corners[3]);
    float Wrapped(float c, int cell, int axis) const;
    void AddPiece(const DrawVertex* piece, int count);

    TextureWrapMode mode = TextureWrapMode::Clamp;
    // Half a texel across and down, in coordinates.
    float halfTexel[2] = {0.5f, 0.5f};
    std::vector<DrawVertex> outVertices;
    std::vector<int> outIndices;
};

} // namespace engine
