#pragma once
// Base of the visible UI elements (Image, RawImage, Text): a colour, whether
// it takes pointer hits, and the mesh it shows inside its rect. Drawn by the
// canvas it is under, multiplied by the tint its selectable sets (faded over
// time) and by the alpha of the canvas groups above it.
#include "engine/core/Behaviour.h"
#include "engine/core/CanvasMarks.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiMesh.h"

#include <memory>
#include <typeinfo>

namespace engine {

class Camera;
class Canvas;
struct DrawKey;
struct DrawReplay;
class RectTransform;
class Texture2D;
struct UiDrawContext;

class Graphic : public Behaviour {
public:
    Graphic();
    Graphic(const Graphic& other);
    ~Graphic() override;

    const Color& color() const { return colorValue; }
    void SetColor(const Color& value) { CanvasMarks::Set(colorValue, value); }
    // Whether the element can be the target of pointer events.
    bool raycastTarget() const { return raycastTargetValue; }
    void SetRaycastTarget(bool value) { CanvasMarks::Set(raycastTargetValue, value); }
    // Whether masks above clip it.
    bool maskable() const { return maskableValue; }
    void SetMaskable(bool value) { CanvasMarks::Set(maskableValue, value); }

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) the object, or null.
    Canvas* canvas() const;

    // Whether a pointer at this screen point may hit the element: the
    // raycast filters on the object and above it all agree. The rect test is
    // the event system's.
    virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera) const;

    // The colour multiplier set by transitions, and fades towards a target.
    const Color& tint() const { return tintColor; }
    void SetTint(const Color& value);
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // Advances a running fade (the canvas system calls it every frame).
    void UpdateFade(float scaledDelta, float unscaledDelta);
    bool IsFading() const { return fadeRemaining > 0.0f; }

    // Resizes the rect to the content's natural size (images and raw images).
    virtual void SetNativeSize() {}

    // Fills `mesh` with the element's triangles in local space.
    virtual void PopulateMesh(UiMesh& mesh) const;
    virtual std::shared_ptr<const Texture2D> mainTexture() const { return nullptr; }
    // Appends the element to the draw list; the default draws PopulateMesh.
    virtual void Draw(UiDrawContext& context) const;
    // Adds everything of its own that Draw reads (rect, colour, sprite,
    // text...) to the key; false for a type that does not say (drawn afresh
    // every frame), such as a subclass that draws its own way.
    virtual bool AddDrawKey(DrawKey& key) const;

protected:
    // For a graphic of exactly `type` (a subclass may draw its own way): adds
    // its rect and colour and answers true.
    bool AddRectAndColor(DrawKey& key, const std::type_info& type) const;

private:
    friend class CanvasSystem;
    // The commands of its last drawing, for the canvas to hand over again;
    // kept from its second drawing on (many graphics are drawn only once).
    std::unique_ptr<DrawReplay> replay;
    bool drawnBefore = false;
    Color tintColor = Color::white();
    Color fadeFrom = Color::white();
    Color fadeTo = Color::white();
    float fadeDuration = 0.0f;
    float fadeRemaining = 0.0f;
    bool fadeUnscaled = true;
    Color colorValue = Color::white();
    bool raycastTargetValue = true;
    bool maskableValue = true;
};

} // namespace engine
