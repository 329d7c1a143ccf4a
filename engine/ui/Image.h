#pragma once
// Shows a sprite (or a flat colour without one) in its rect: stretched
// (simple), as nine slices keeping the sprite's borders (sliced), or partly
// filled (filled: horizontal, vertical or radial around the centre).
#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <memory>

namespace engine {

class Sprite;

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin360 { Bottom, Right, Top, Left };

    Image() = default;
    Image(const Image& other) = default;

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;

    float fillAmount() const { return fill; }
    // Clamped to [0, 1].
    void SetFillAmount(float value);

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    void SetNativeSize() override;

    void PopulateMesh(UiMesh& mesh) const override;
    std::shared_ptr<const Texture2D> mainTexture() const override;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }

private:
    void Simple(UiMesh& mesh, const Rect& r) const;
    void Sliced(UiMesh& mesh, const Rect& r) const;
    void Filled(UiMesh& mesh, const Rect& r) const;
    // The DrawList uv of a point given in normalised sprite coordinates
    // (0, 0 bottom left).
    Vector2 Uv(Vector2 normalized) const;

    float fill = 1.0f;
};

} // namespace engine
