/*
 * Turns triangles whose texture coordinates leave [0, 1] into ones that stay inside it. Cut walks
 * the index list and hands each usable triangle to CutTriangle, which works out the whole-number
 * cells it spans, clips it first into columns along x and then into cells along y, and has Wrapped
 * move each corner into range. AddPiece appends the result to the two output vectors, which hold
 * one call's triangles until the next Cut clears them. The wrap mode and half-texel sizes are set
 * at the start of Cut, because Wrapped reads them later.
 */
#include "platform/sdl/SdlTextureWrap.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A triangle cut by four lines has at most seven corners.
constexpr int MAX_CORNERS = 8;
// Coordinates this close to a whole number count as on it, so rounding
// noise makes no sliver pieces.
constexpr float SNAP = 1e-5f;

// Axis 0 is x and anything else y. This overload returns a reference so that ClipAt can write the
// bound back into a cut corner.
float& Coord(DrawVertex& v, int axis) {
    return axis == 0 ? v.uv.x : v.uv.y;
}

float Coord(const DrawVertex& v, int axis) {
    return axis == 0 ? v.uv.x : v.uv.y;
}

// Works in float because b - a may be negative; with t in [0, 1] the rounded result stays between
// a and b, so the cast loses nothing.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
}

// Position, colour and coordinates all move by the same t, so a cut corner lies on the original
// edge and carries the values that edge had there.
DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
    DrawVertex out;
    out.position = a.position + (b.position - a.position) * t;
    out.color = Color32(Mix(a.color.r, b.color.r, t), Mix(a.color.g, b.color.g, t), Mix(a.color.b, b.color.b, t),
                        Mix(a.color.a, b.color.a, t));
    out.uv = a.uv + (b.uv - a.uv) * t;
    return out;
}

// Keeps the part of the polygon on one side of `coordinate = bound`.
int ClipAt(const DrawVertex* in, int count, int axis, float bound, bool above, DrawVertex* out) {
    // Walks the edges in order, which keeps the winding. A corner exactly on the bound counts as
    // kept, and each edge that changes side adds one cut corner.
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const DrawVertex& a = in[i];
        const DrawVertex& b = in[(i + 1) % count];
        const float da = above ? Coord(a, axis) - bound : bound - Coord(a, axis);
        const float db = above ? Coord(b, axis) - bound : bound - Coord(b, axis);
        if (da >= 0.0f)
            out[kept++] = a;
        if ((da >= 0.0f) != (db >= 0.0f)) {
            // The distances have different signs here, so the divisor is not zero. From 0.5 to 1.5
            // with bound 1 and above set, da is -0.5 and db is 0.5, giving t = 0.5.
            DrawVertex cut = Between(a, b, da / (da - db));
            // Interpolation may land slightly off the bound; writing it exactly makes neighbouring
            // cells share the same coordinate.
            Coord(cut, axis) = bound;
            out[kept++] = cut;
        }
    }
    return kept;
}

// Cuts the polygon to cell `cell` of [lo, hi] along one axis; the outer
// cells keep what lies beyond them.
int ClipToCell(DrawVertex* polygon, int count, int axis, int cell, int lo, int hi) {
    // ClipAt reads its input while writing, so it needs a separate buffer. Each pass adds at most
    // one corner to a convex polygon: 3 become 5 after the x axis and 7 after the y axis.
    DrawVertex scratch[MAX_CORNERS];
    if (cell > lo) {
        count = ClipAt(polygon, count, axis, static_cast<float>(cell), true, scratch);
        std::copy(scratch, scratch + count, polygon);
    }
    if (cell < hi && count >= 3) {
        count = ClipAt(polygon, count, axis, static_cast<float>(cell + 1), false, scratch);
        std::copy(scratch, scratch + count, polygon);
    }
    return count;
}

} // namespace

// The condition is written as a negated range test so that NaN, which fails every comparison, also
// returns true.
bool SdlTextureWrap::Needed(const DrawVertex* vertices, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
        const Vector2 uv = vertices[i].uv;
        if (!(uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f))
            return true;
    }
    return false;
}

void SdlTextureWrap::Cut(const DrawVertex* vertices, std::uint32_t vertexCount, const int* indices, int indexCount,
                         const Texture2D& texture) {
    mode = texture.wrapMode;
    halfTexel[0] = 0.5f / static_cast<float>(std::max(1, texture.width()));
    halfTexel[1] = 0.5f / static_cast<float>(std::max(1, texture.height()));
    outVertices.clear();
    outIndices.clear();
    // Steps by whole triples; one or two indices left over at the end are ignored.
    for (int t = 0; t + 2 < indexCount; t += 3) {
        DrawVertex corners[3];
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            const int id = indices[t + k];
            valid = valid && id >= 0 && static_cast<std::uint32_t>(id) < vertexCount;
            if (valid)
                corners[k] = vertices[id];
        }
        if (valid)
            CutTriangle(corners);
    }
}

void SdlTextureWrap::CutTriangle(const DrawVertex corners[3]) {
    float low[2], high[2];
    for (int axis = 0; axis < 2; ++axis) {
        low[axis] = high[axis] = Coord(corners[0], axis);
        for (int k = 1; k < 3; ++k) {
            low[axis] = std::min(low[axis], Coord(corners[k], axis));
            high[axis] = std::max(high[axis], Coord(corners[k], axis));
        }
        if (!std::isfinite(low[axis]) || !std::isfinite(high[axis]))
            return;
    }
    double lo[2], hi[2];
    for (int axis = 0; axis < 2; ++axis) {
        // The cells run from lo to hi inclusive. Coordinates 0.5 to 2.5 give cells 0 to 2, while 0
        // to 1 gives only cell 0, as the upper end merely touches cell 1. The max keeps one cell
        // when all corners share a coordinate.
        lo[axis] = std::floor(static_cast<double>(low[axis]) + SNAP);
        hi[axis] = std::max(lo[axis], std::ceil(static_cast<double>(high[axis]) - SNAP) - 1.0);
    }
    // Counted in double, since the product of two wide spans could overflow an int.
    if ((hi[0] - lo[0] + 1.0) * (hi[1] - lo[1] + 1.0) > MAX_PIECES) {
        DrawVertex clamped[3] = {corners[0], corners[1], corners[2]};
        for (DrawVertex& v : clamped)
            v.uv = {std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f)};
        AddPiece(clamped, 3);
        return;
    }
    const int loU = static_cast<int>(lo[0]), hiU = static_cast<int>(hi[0]);
    const int loV = static_cast<int>(lo[1]), hiV = static_cast<int>(hi[1]);
    for (int u = loU; u <= hiU; ++u) {
        // Each column starts again from the whole triangle and is then reused for every v, so the
        // x cuts are made once per column.
        DrawVertex column[MAX_CORNERS] = {corners[0], corners[1], corners[2]};
        const int columnCount = ClipToCell(column, 3, 0, u, loU, hiU);
        if (columnCount < 3)
            continue;
        for (int v = loV; v <= hiV; ++v) {
            DrawVertex piece[MAX_CORNERS];
            std::copy(column, column + columnCount, piece);
            const int count = ClipToCell(piece, columnCount, 1, v, loV, hiV);
            if (count < 3)
                continue;
            for (int k = 0; k < count; ++k)
                piece[k].uv = {Wrapped(piece[k].uv.x, u, 0), Wrapped(piece[k].uv.y, v, 1)};
            AddPiece(piece, count);
        }
    }
}

// A coordinate in cell `cell` as the wrap mode samples it.
float SdlTextureWrap::Wrapped(float c, int cell, int axis) const {
    float w = c;
    switch (mode) {
    case TextureWrapMode::Repeat:
        w = c - static_cast<float>(cell);
        break;
    case TextureWrapMode::Mirror:
        // Odd cells run backwards: 1.25 in cell 1 becomes 0.75, and -0.25 in cell -1 becomes 0.25.
        w = (cell & 1) ? static_cast<float>(cell + 1) - c : c - static_cast<float>(cell);
        break;
    case TextureWrapMode::Clamp:
        w = cell < 0 ? halfTexel[axis] : cell > 0 ? 1.0f - halfTexel[axis] : c;
        break;
    }
    // Outer cells keep overhang up to SNAP, so a corner at 1.000005 in cell 0 would otherwise stay
    // just above 1.
    return std::clamp(w, 0.0f, 1.0f);
}

void SdlTextureWrap::AddPiece(const DrawVertex* piece, int count) {
    const int first = static_cast<int>(outVertices.size());
    outVertices.insert(outVertices.end(), piece, piece + count);
    // A fan from the first corner, which works because clipped triangles stay convex: five corners
    // give (0,1,2), (0,2,3) and (0,3,4), offset by the vertices already stored.
    for (int k = 1; k + 1 < count; ++k) {
        outIndices.push_back(first);
        outIndices.push_back(first + k);
        outIndices.push_back(first + k + 1);
    }
}

} // namespace engine
