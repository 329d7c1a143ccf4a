#pragma once
// A rectangle of a texture with a pivot and a scale (pixels per unit),
// shared by the renderers and images that show it. A sprite without a
// texture draws as a flat quad of its renderer's colour.
#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

#include <memory>
#include <string>

namespace engine {

class Texture2D;

class Sprite {
public:
    // `rect` in texture pixels (bottom-left origin), `pivot` normalised in
    // the rect, `border` (left, bottom, right, top) in pixels for sliced
    // drawing. A rect outside the texture logs an error and answers null.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          const Vector4& border = {});
    // The whole texture, pivot in the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100.0f);
    // A texture-less sprite of `size` pixels.
    static std::shared_ptr<Sprite> CreateBlank(const Vector2& size, const Vector2& pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture2D>& texture() const { return tex; }
    const Rect& rect() const { return area; }
    const Rect& textureRect() const { return area; }
    // In pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return {pivotNorm.x * area.width, pivotNorm.y * area.height}; }
    const Vector2& pivotNormalized() const { return pivotNorm; }
    float pixelsPerUnit() const { return ppu; }
    const Vector4& border() const { return borderPixels; }
    // Local bounds at scale 1 (units), centred as the pivot places it.
    Bounds bounds() const;
    // The rect in texture coordinates of the DrawList (top-left origin).
    Rect UvRect() const;

    std::string name;

private:
    std::shared_ptr<Texture2D> tex;
    Rect area;
    Vector2 pivotNorm{0.5f, 0.5f};
    float ppu = 100.0f;
    Vector4 borderPixels;
};

} // namespace engine
