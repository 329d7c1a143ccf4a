/*
 * Gives a UI element its default quad, its raycast filtering and its tint fades. Draw fills a mesh
 * through the virtual PopulateMesh and hands it to the draw context with the texture and colour.
 * CrossFadeColor starts a fade and registers the element with the canvas system; UpdateFade then
 * moves the tint until fadeRemaining reaches zero, and SetTint ends a fade early.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/DrawKey.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

Graphic::Graphic() {
    SetReceivesFrameCallbacks(false);
}

// A running fade and the draw replay are not copied. A copy made halfway through a fade keeps the
// tint of that moment.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other), colorValue(other.color()), raycastTargetValue(other.raycastTarget()),
      maskableValue(other.maskable()), tintColor(other.tintColor) {}

Graphic::~Graphic() = default;

bool Graphic::AddDrawKey(DrawKey&) const {
    return false;
}

bool Graphic::AddRectAndColor(DrawKey& key, const std::type_info& type) const {
    RectTransform* rt = rectTransform();
    // A subclass that inherits the caller's AddDrawKey fails this exact type test, so its own
    // drawing is not represented by an incomplete key.
    if (typeid(*this) != type || !rt)
        return false;
    key.AddFloats(rt->rect());
    key.AddFloats(colorValue);
    return true;
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::From(transform());
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) const {
    // One refusing filter is enough for false, and no filter at all gives true. Disabled
    // behaviours are skipped.
    for (const Transform* t = transform(); t; t = t->parent())
        for (const auto& component : t->gameObject()->Components()) {
            if (!(ComponentKinds::Of(*component) & ComponentKinds::RAYCAST_FILTER))
                continue;
            auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.get());
            auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
            if (!filter || (behaviour && !behaviour->isActiveAndEnabled()))
                continue;
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera))
                return false;
        }
    return true;
}

void Graphic::SetTint(const Color& value) {
    tintColor = value;
    fadeRemaining = 0.0f;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    // Channels that are not selected keep their current tint, which is how CrossFadeAlpha leaves
    // the colour alone.
    Color goal = tintColor;
    if (useRGB) {
        goal.r = target.r;
        goal.g = target.g;
        goal.b = target.b;
    }
    if (useAlpha)
        goal.a = target.a;
    // This also keeps fadeDuration above zero for the division in UpdateFade.
    if (duration <= 0.0f || !isActiveAndEnabled()) {
        SetTint(goal);
        return;
    }
    // A fade started during another one continues from the tint reached so far.
    fadeFrom = tintColor;
    fadeTo = goal;
    fadeDuration = duration;
    fadeRemaining = duration;
    fadeUnscaled = ignoreTimeScale;
    CanvasSystem::Get().TrackFade(const_cast<Graphic*>(this));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color(1.0f, 1.0f, 1.0f, alpha), duration, ignoreTimeScale, true, false);
}

void Graphic::UpdateFade(float scaledDelta, float unscaledDelta) {
    if (fadeRemaining <= 0.0f)
        return;
    fadeRemaining -= fadeUnscaled ? unscaledDelta : scaledDelta;
    if (fadeRemaining <= 0.0f) {
        fadeRemaining = 0.0f;
        tintColor = fadeTo;
        return;
    }
    // With a duration of 0.5 and 0.2 remaining, the tint is 1 - 0.4 = 0.6 of the way.
    tintColor = Color::Lerp(fadeFrom, fadeTo, 1.0f - fadeRemaining / fadeDuration);
}

void Graphic::PopulateMesh(UiMesh& mesh) const {
    RectTransform* rt = rectTransform();
    if (!rt)
        return;
    Rect r = rt->rect();
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    // Paired with the corners by index: v is 1 at yMin and 0 at yMax.
    const Vector2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    mesh.AddQuad(corners, colorValue, uvs);
}

void Graphic::Draw(UiDrawContext& context) const {
    // One mesh for every graphic: once grown, drawing allocates nothing.
    thread_local UiMesh mesh;
    // The mesh still holds the graphic drawn before on this thread.
    mesh.Clear();
    PopulateMesh(mesh);
    context.DrawMesh(mesh, mainTexture(), colorValue);
}

} // namespace engine
