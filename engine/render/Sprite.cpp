/*
 * Builds sprites from a texture area and converts that area to local units and to texture
 * coordinates. The shorter factories all go through the full Create, which validates the input and
 * answers null on failure, so callers must check the result.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit, const Vector4& border) {
    // bounds() divides by this value, so zero is refused here.
    if (pixelsPerUnit <= 0.0f) {
        LogError(Str("Sprite: pixels per unit must be positive, got ", pixelsPerUnit));
        return nullptr;
    }
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        LogError("Sprite: empty rect");
        return nullptr;
    }
    // For a texture 64 pixels wide, x 32 with width 40 ends at 72 and is refused. A blank sprite
    // has no texture to check against.
    if (texture && (rect.x < 0.0f || rect.y < 0.0f || rect.xMax() > static_cast<float>(texture->width()) ||
                    rect.yMax() > static_cast<float>(texture->height()))) {
        LogError(Str("Sprite: rect (", rect.x, ", ", rect.y, ", ", rect.width, ", ", rect.height,
                     ") is outside the texture of ", texture->width(), "x", texture->height()));
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->tex = std::move(texture);
    sprite->area = rect;
    sprite->pivotNorm = pivot;
    sprite->ppu = pixelsPerUnit;
    sprite->borderPixels = border;
    // Reads the member, since the texture parameter has been moved from by now.
    if (sprite->tex)
        sprite->name = sprite->tex->name;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
    if (!texture) {
        LogError("Sprite: no texture");
        return nullptr;
    }
    // The size must be read before the texture is moved into the call below.
    const Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return Create(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::CreateBlank(const Vector2& size, const Vector2& pivot, float pixelsPerUnit) {
    return Create(nullptr, Rect(0, 0, size.x, size.y), pivot, pixelsPerUnit);
}

Bounds Sprite::bounds() const {
    const Vector3 size(area.width / ppu, area.height / ppu, 0.0f);
    // Places the pivot at the local origin. A 200x100 rect at 100 pixels per unit is 2x1 units;
    // with pivot (0, 0) its centre is (1, 0.5).
    const Vector3 center((0.5f - pivotNorm.x) * size.x, (0.5f - pivotNorm.y) * size.y, 0.0f);
    return Bounds(center, size);
}

// A rect at y 0 and 25 high in a texture 100 high gets v = 1 - 25/100 = 0.75 and height 0.25, the
// bottom quarter counted from the top.
Rect Sprite::UvRect() const {
    if (!tex)
        return {0, 0, 1, 1};
    const float tw = static_cast<float>(tex->width());
    const float th = static_cast<float>(tex->height());
    // Texture rows count from the bottom; draw-list uvs from the top.
    return {area.x / tw, 1.0f - area.yMax() / th, area.width / tw, area.height / th};
}

} // namespace engine
