#pragma once
// Shows a texture (or a flat colour without one) stretched over its rect,
// through a uv rectangle (normalised, origin bottom left).
#include "engine/core/CanvasMarks.h"
#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Texture2D;

class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage& other) = default;

    const std::shared_ptr<Texture2D>& texture() const { return textureValue; }
    void SetTexture(const std::shared_ptr<Texture2D>& value) { CanvasMarks::Set(textureValue, value); }
    const Rect& uvRect() const { return uvRectValue; }
    void SetUvRect(const Rect& value) { CanvasMarks::Set(uvRectValue, value); }

    // Sizes the rect to the texture pixels the uv rect shows.
    void SetNativeSize() override;
    void PopulateMesh(UiMesh& mesh) const override;
    std::shared_ptr<const Texture2D> mainTexture() const override { return textureValue; }
    bool AddDrawKey(DrawKey& key) const override;

private:
    std::shared_ptr<Texture2D> textureValue;
    Rect uvRectValue{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
