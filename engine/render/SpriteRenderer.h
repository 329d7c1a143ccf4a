#pragma once
// Draws a sprite as a quad in the object's xy plane, tinted by `color`
// times the material colour. Sliced drawing stretches the middle to `size`
// (units) and keeps the sprite's borders.
#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };
// VisibleInsideMask: drawn only where a SpriteMask covers the screen.
enum class SpriteMaskInteraction { None, VisibleInsideMask };

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) = default;

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // Sliced and tiled: the drawn size in units.
    Vector2 size{1, 1};
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    Bounds bounds() const override;
    void Draw(RenderContext& context) override;
    bool AddDrawKey(DrawKey& key) const override;

private:
    // The quad corners in local units: min and max.
    bool LocalRect(Vector2& min, Vector2& max) const;
};

} // namespace engine
