/*
 * Turns a sprite into one textured quad, or a three by three grid when it is sliced, and appends
 * it to the camera's draw list. LocalRect gives the corners for both bounds() and Draw. Draw then
 * works out the edges, flips them, projects them to pixels, and leaves early if nothing can show.
 * AddDrawKey records the inputs Draw depends on, so a new input to Draw must be added there too.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteMask.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawKey.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstdint>

namespace engine {

// Leaves min and max untouched and answers false without a sprite, so callers must test the result
// first.
bool SpriteRenderer::LocalRect(Vector2& min, Vector2& max) const {
    if (!sprite)
        return false;
    if (drawMode == SpriteDrawMode::Simple) {
        const Bounds b = sprite->bounds();
        min = b.min();
        max = b.max();
    } else {
        // The pivot sits at the local origin: size (4, 2) with pivot (0.5, 0) gives min (-2, 0)
        // and max (2, 2).
        min = {-sprite->pivotNormalized().x * size.x, -sprite->pivotNormalized().y * size.y};
        max = min + size;
    }
    return true;
}

// All four corners are transformed, because under rotation two opposite corners no longer span the
// whole quad. Without a sprite it falls back to a zero-size box at the object's position.
Bounds SpriteRenderer::bounds() const {
    Vector2 min, max;
    if (!LocalRect(min, max))
        return Renderer::bounds();
    const Matrix4x4 m = transform()->localToWorldMatrix();
    Bounds world(m.MultiplyPoint3x4(Vector3(min.x, min.y, 0)), Vector3::zero());
    world.Encapsulate(m.MultiplyPoint3x4(Vector3(max.x, min.y, 0)));
    world.Encapsulate(m.MultiplyPoint3x4(Vector3(min.x, max.y, 0)));
    world.Encapsulate(m.MultiplyPoint3x4(Vector3(max.x, max.y, 0)));
    return world;
}

bool SpriteRenderer::AddDrawKey(DrawKey& key) const {
    // A masked sprite reads the masks around it.
    if (maskInteraction != SpriteMaskInteraction::None)
        return false;
    // The name is part of the key because Draw passes it to the draw command.
    key.Add(gameObject()->name);
    // The rest in one go, a sprite key being asked for every frame.
    struct Words {
        Matrix4x4 matrix;
        const void* sprite;
        // A sprite keeps its rect, pivot and border; its texture may be resized.
        const void* texture;
        std::int32_t textureWidth;
        std::int32_t textureHeight;
        Color color;
        Color drawColor;
        Vector2 size;
        std::uint8_t flipX;
        std::uint8_t flipY;
        std::uint8_t drawMode;
        std::uint8_t unused;
        std::uint32_t padding; // written, so no byte is left unset
    };
    // The struct is added to the key as raw bytes, and hidden padding has unspecified content that
    // could make equal states look different. The first 8 is the two texture sizes; the last 8 is
    // the four single bytes plus the padding word. A new field must be counted here.
    static_assert(sizeof(Words) == sizeof(Matrix4x4) + 2 * sizeof(void*) + 8 + 2 * sizeof(Color) + sizeof(Vector2) + 8,
                  "no hidden padding: every byte must be written");
    const Texture2D* texture = sprite ? sprite->texture().get() : nullptr;
    const Words words{transform()->localToWorldMatrix(),
                      sprite.get(),
                      texture,
                      texture ? texture->width() : 0,
                      texture ? texture->height() : 0,
                      color,
                      DrawColor(),
                      size,
                      flipX,
                      flipY,
                      static_cast<std::uint8_t>(drawMode),
                      0,
                      0};
    key.AddBytes(&words, sizeof(words));
    return true;
}

// Every test that can reject the sprite comes before BeginTriangles, so a hidden sprite adds no
// command.
void SpriteRenderer::Draw(RenderContext& context) {
    Vector2 min, max;
    if (!LocalRect(min, max))
        return;
    const Matrix4x4 m = transform()->localToWorldMatrix();

    // Column and row edges in local units (left to right, top to bottom) and
    // the matching texture coordinates (top-left origin).
    const Rect uv = sprite->UvRect();
    // Rows run from the top edge down, to match v, which grows downwards. Only the first two
    // entries are used unless the sprite is sliced.
    float xs[4] = {min.x, max.x}, ys[4] = {max.y, min.y};
    float us[4] = {uv.x, uv.xMax()}, vs[4] = {uv.y, uv.yMax()};
    int edges = 2;
    // A sprite with no border has no fixed edges to keep, so it stays a single stretched quad.
    if (drawMode != SpriteDrawMode::Simple && sprite->border() != Vector4()) {
        const Vector4 border = sprite->border(); // left, bottom, right, top in pixels
        const float ppu = sprite->pixelsPerUnit();
        const float midX = (min.x + max.x) * 0.5f, midY = (min.y + max.y) * 0.5f;
        // A blank sprite has no texture size, so border pixels are measured against its own rect,
        // whose uvs run from 0 to 1.
        const float tw = sprite->texture() ? static_cast<float>(sprite->texture()->width()) : sprite->rect().width;
        const float th = sprite->texture() ? static_cast<float>(sprite->texture()->height()) : sprite->rect().height;
        // A blank sprite's uv rect spans its own rect.
        const float uvW = 1.0f / tw, uvH = 1.0f / th;
        // Borders keep their size in units until they would cross, then stop at the middle. From 0
        // to 1 with 80 pixel borders at 100 pixels per unit, the inner edges would be 0.8 and 0.2;
        // both become 0.5 and the middle column has no width.
        const float xsSliced[4] = {min.x, std::min(min.x + border.x / ppu, midX),
                                   std::max(max.x - border.z / ppu, midX), max.x};
        const float ysSliced[4] = {max.y, std::max(max.y - border.w / ppu, midY),
                                   std::min(min.y + border.y / ppu, midY), min.y};
        // The uv cuts are not limited like the positions, so a squeezed border still shows its
        // whole strip of texture. A 10 pixel border in a 100 pixel wide texture is 0.1 in u.
        const float usSliced[4] = {uv.x, uv.x + border.x * uvW, uv.xMax() - border.z * uvW, uv.xMax()};
        const float vsSliced[4] = {uv.y, uv.y + border.w * uvH, uv.yMax() - border.y * uvH, uv.yMax()};
        std::copy_n(xsSliced, 4, xs);
        std::copy_n(ysSliced, 4, ys);
        std::copy_n(usSliced, 4, us);
        std::copy_n(vsSliced, 4, vs);
        edges = 4;
    }
    // Flipping mirrors the quad about the pivot.
    for (int i = 0; i < edges; ++i) {
        // The pivot is at local 0, so negating the edge mirrors about it. The uvs stay with their
        // edges, which is what mirrors the picture.
        if (flipX)
            xs[i] = -xs[i];
        if (flipY)
            ys[i] = -ys[i];
    }

    Vector2 pixel[4][4];
    float minPx = 1e30f, minPy = 1e30f, maxPx = -1e30f, maxPy = -1e30f;
    bool inFront = false;
    for (int j = 0; j < edges; ++j)
        for (int i = 0; i < edges; ++i) {
            const Vector3 local = context.ToCamera(m.MultiplyPoint3x4(Vector3(xs[i], ys[j], 0)));
            // One corner between the near and far planes is enough to keep the sprite.
            if (local.z >= context.nearPlane() && local.z <= context.farPlane())
                inFront = true;
            const Vector2 p = context.CameraToPixel(local);
            pixel[j][i] = p;
            minPx = std::min(minPx, p.x);
            maxPx = std::max(maxPx, p.x);
            minPy = std::min(minPy, p.y);
            maxPy = std::max(maxPy, p.y);
        }
    const DrawList& out = context.list;
    // The limits are strict, so a sprite that just touches a screen border is still drawn.
    if (!inFront || maxPx < 0.0f || maxPy < 0.0f || minPx > static_cast<float>(out.screenWidth) ||
        minPy > static_cast<float>(out.screenHeight))
        return;

    Rect maskRect;
    // CoveredRect fills maskRect only when it answers true, and the clip below relies on that.
    if (maskInteraction == SpriteMaskInteraction::VisibleInsideMask && !SpriteMask::CoveredRect(context, maskRect))
        return;
    const Color tint = color * DrawColor();
    const Color32 tint32(tint);
    DrawCommand& command = context.list.BeginTriangles(context.view, gameObject()->name, tint, sprite->texture());
    if (maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
        command.hasClip = true;
        command.clip = maskRect;
    }
    // Neighbouring edges enclose one cell: two edges make 1 quad, four make 9. The corners go
    // round the cell from its first row and column, and the two uvs belong to the first and third
    // corner.
    for (int j = 0; j + 1 < edges; ++j)
        for (int i = 0; i + 1 < edges; ++i) {
            const Vector2 corners[4] = {pixel[j][i], pixel[j][i + 1], pixel[j + 1][i + 1], pixel[j + 1][i]};
            context.list.AddQuad(corners, tint32, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
        }
    context.list.EndTriangles();
}

} // namespace engine
