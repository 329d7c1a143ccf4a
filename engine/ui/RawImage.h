#pragma once
// Shows a texture (or a flat colour without one) stretched over its rect,
// through a uv rectangle (normalised, origin bottom left).
#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Texture2D;

class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage& other) = default;

    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    // Sizes the rect to the texture pixels the uv rect shows.
    void SetNativeSize() override;
    void PopulateMesh(UiMesh& mesh) const override;
    std::shared_ptr<const Texture2D> mainTexture() const override { return texture; }
};

} // namespace engine
