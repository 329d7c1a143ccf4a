#pragma once
// Shows a sprite (or a flat colour without one) in its rect: stretched
// (simple), as nine slices keeping the sprite's borders (sliced), or partly
// filled (filled: horizontal, vertical or radial around the centre).
#include "engine/core/CanvasMarks.h"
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

    const std::shared_ptr<Sprite>& sprite() const { return spriteValue; }
    void SetSprite(const std::shared_ptr<Sprite>& value) { CanvasMarks::Set(spriteValue, value); }
    Type type() const { return typeValue; }
    void SetType(Type value) { CanvasMarks::Set(typeValue, value); }
    FillMethod fillMethod() const { return fillMethodValue; }
    void SetFillMethod(FillMethod value) { CanvasMarks::Set(fillMethodValue, value); }
    int fillOrigin() const { return fillOriginValue; }
    void SetFillOrigin(int value) { CanvasMarks::Set(fillOriginValue, value); }
    bool fillClockwise() const { return fillClockwiseValue; }
    void SetFillClockwise(bool value) { CanvasMarks::Set(fillClockwiseValue, value); }
    bool fillCenter() const { return fillCenterValue; }
    void SetFillCenter(bool value) { CanvasMarks::Set(fillCenterValue, value); }

    float fillAmount() const { return fill; }
    // Clamped to [0, 1].
    void SetFillAmount(float value);

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    void SetNativeSize() override;

    void PopulateMesh(UiMesh& mesh) const override;
    std::shared_ptr<const Texture2D> mainTexture() const override;
    bool AddDrawKey(DrawKey& key) const override;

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
    std::shared_ptr<Sprite> spriteValue;
    Type typeValue = Type::Simple;
    FillMethod fillMethodValue = FillMethod::Radial360;
    int fillOriginValue = 0;
    bool fillClockwiseValue = true;
    bool fillCenterValue = true;
};

} // namespace engine
