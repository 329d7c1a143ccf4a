/*
 * Builds tweens out of getter and setter pairs, registers them with TweenSystem and returns a
 * handle for further settings. The calls on scene objects go through TargetTween or ShakePosition,
 * which refuse a null target, and the material ones through MaterialTween; these and ToValue end
 * in Start. The lambdas hold raw pointers, so a tween must end with the object it writes to, which
 * is why Start sets a target and MaterialTween a bound life. The control functions at the end
 * collect tweens by a filter and then change flags on what they found.
 */
#include "engine/lib/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/lib/SequenceTween.h"
#include "engine/lib/ShakeTween.h"
#include "engine/lib/TweenSystem.h"
#include "engine/lib/ValueTween.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <type_traits>

namespace engine {
namespace {

// Every tween except a sequence is registered here. The target decides what the tween's life hangs
// on; without one the tween takes a callback owner instead.
TweenHandle Start(std::shared_ptr<TweenCore> tween, Object* target) {
    if (target)
        tween->SetTarget(target);
    else
        tween->TakeCallbackOwner();
    // The handle must be made before the move below, which leaves `tween` empty.
    TweenHandle handle(tween);
    TweenSystem::Get().Add(std::move(tween));
    return handle;
}

// Common path for tweens on scene objects. The callers build their lambdas before the null check,
// which is fine because a lambda holding a null pointer is dropped here without being run. `what`
// serves the log message alone, and a refused call returns an empty handle.
template <class T, class Target>
TweenHandle TargetTween(Target* target, const char* what, std::function<T()> getter, std::function<void(T)> setter,
                        T endValue, float duration) {
    if (!target) {
        LogError(Str("Tween::", what, ": no target"));
        return {};
    }
    return Start(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration), target);
}

// Reads and writes one axis of a vector; the other axes are read fresh at
// every step so two single-axis tweens on one transform do not fight.
template <class Vec> Vec WithAxis(Vec v, int axis, float value) {
    v[axis] = value;
    return v;
}

// Axis 0, 1 or 2 stands for x, y or z. The getter and setter must use the same space, so both test
// the captured `local`; reading world and writing local would make a parented object jump.
TweenHandle AxisMove(Transform* t, int axis, float to, float duration, bool local, const char* what) {
    return TargetTween<float>(
        t, what, [t, local, axis] { return (local ? t->localPosition() : t->position())[axis]; },
        [t, local, axis](float v) {
            if (local)
                t->SetLocalPosition(WithAxis(t->localPosition(), axis, v));
            else
                t->SetPosition(WithAxis(t->position(), axis, v));
        },
        to, duration);
}

TweenHandle AxisScale(Transform* t, int axis, float to, float duration, const char* what) {
    return TargetTween<float>(
        t, what, [t, axis] { return t->localScale()[axis]; },
        [t, axis](float v) { t->SetLocalScale(WithAxis(t->localScale(), axis, v)); }, to, duration);
}

// Anchored positions have two components, so the axis may be 0 or 1 here, not 2.
TweenHandle AxisAnchor(RectTransform* r, int axis, float to, float duration, const char* what) {
    return TargetTween<float>(
        r, what, [r, axis] { return r->anchoredPosition()[axis]; },
        [r, axis](float v) { r->SetAnchoredPosition(WithAxis(r->anchoredPosition(), axis, v)); }, to, duration);
}

// UI graphics keep their colour behind a setter (it marks their canvas); the
// renderers' colours are plain fields.
template <class Target> Color ColorOf(const Target* target) {
    if constexpr (std::is_base_of_v<Graphic, Target>)
        return target->color();
    else
        return target->color;
}

template <class Target> void SetColorOf(Target* target, const Color& color) {
    if constexpr (std::is_base_of_v<Graphic, Target>)
        target->SetColor(color);
    else
        target->color = color;
}

// Writes all four channels at each step, alpha included, so it competes with a Fade running on the
// same target; the one stepped last wins the alpha.
template <class Target> TweenHandle ColorField(Target* target, const char* what, const Color& to, float duration) {
    return TargetTween<Color>(
        target, what, [target] { return ColorOf(target); }, [target](Color c) { SetColorOf(target, c); }, to, duration);
}

// Animates a single float and puts it into the colour as it is at that step, so code that changes
// red, green or blue during the fade is not overwritten.
template <class Target> TweenHandle AlphaField(Target* target, const char* what, float alpha, float duration) {
    return TargetTween<float>(
        target, what, [target] { return ColorOf(target).a; },
        [target](float a) {
            Color c = ColorOf(target);
            c.a = a;
            SetColorOf(target, c);
        },
        alpha, duration);
}

// Materials are held by shared_ptr and not passed as a target, so the tween is tied to them
// through boundLife. The getter and setter keep a raw Material pointer and rely on that tie: they
// must not run once the material is gone.
TweenHandle MaterialTween(const std::shared_ptr<Material>& material, const char* what, std::function<Color()> getter,
                          std::function<void(Color)> setter, const Color& to, float duration) {
    if (!material) {
        LogError(Str("Tween::", what, ": no material"));
        return {};
    }
    auto tween = std::make_shared<ValueTween<Color>>(std::move(getter), std::move(setter), to, duration);
    tween->boundLife = material;
    tween->hasBoundLife = true;
    // The null target is intended, as the bound life set above does that work.
    return Start(std::move(tween), nullptr);
}

// Collects first and changes afterwards, so the tweens are marked from a separate list. The `true`
// asks for tweens inside sequences as well. The count covers all that matched, nested ones
// included.
int KillMatching(const std::function<bool(const TweenCore&)>& filter, bool complete) {
    auto found = TweenSystem::Get().Collect(filter, true);
    for (auto& tween : found) {
        // A nested tween is not finished even when `complete` is set; it is just marked killed,
        // and its sequence carries on. For the others Finish has to come before the mark, while
        // the tween still counts as alive.
        if (complete && !tween->nested)
            tween->Finish();
        tween->killed = true;
    }
    return static_cast<int>(found.size());
}

// Collects without the nested flag, so tweens inside a sequence keep the sequence's timing. The
// count includes tweens that were already in the wanted state.
int SetPlaying(const std::string& id, bool playing) {
    auto found = TweenSystem::Get().Collect([&id](const TweenCore& t) { return t.id == id; });
    for (auto& tween : found)
        tween->playing = playing;
    return static_cast<int>(found.size());
}

} // namespace

template <TweenValue T>
TweenHandle Tween::ToValue(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    // Calling an empty std::function throws, so a missing one is refused here and not at the first
    // step.
    if (!getter || !setter) {
        LogError("Tween::To: a getter and a setter are needed");
        return {};
    }
    // No target is known here, so whatever the two functions capture must outlive the tween,
    // unless the caller sets a target on the handle.
    return Start(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration), nullptr);
}

// The template's body is in this source file, so other files can link just against the types
// instantiated here. A type added to TweenValue needs its own line, or callers fail at link time.
template TweenHandle Tween::ToValue<float>(std::function<float()>, std::function<void(float)>, float, float);
template TweenHandle Tween::ToValue<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template TweenHandle Tween::ToValue<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template TweenHandle Tween::ToValue<Vector4>(std::function<Vector4()>, std::function<void(Vector4)>, Vector4, float);
template TweenHandle Tween::ToValue<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

// The sequence is registered while still empty; the caller fills it through the handle. It does
// not go through Start because it needs a SequenceHandle.
SequenceHandle Tween::Sequence() {
    auto sequence = std::make_shared<SequenceTween>();
    sequence->TakeCallbackOwner();
    SequenceHandle handle(sequence);
    TweenSystem::Get().Add(std::move(sequence));
    return handle;
}

// ---- transforms -----------------------------------------------------------

TweenHandle Tween::Move(Transform* t, const Vector3& to, float duration) {
    return TargetTween<Vector3>(
        t, "Move", [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration);
}
TweenHandle Tween::MoveX(Transform* t, float to, float duration) {
    return AxisMove(t, 0, to, duration, false, "MoveX");
}
TweenHandle Tween::MoveY(Transform* t, float to, float duration) {
    return AxisMove(t, 1, to, duration, false, "MoveY");
}
TweenHandle Tween::MoveZ(Transform* t, float to, float duration) {
    return AxisMove(t, 2, to, duration, false, "MoveZ");
}

TweenHandle Tween::LocalMove(Transform* t, const Vector3& to, float duration) {
    return TargetTween<Vector3>(
        t, "LocalMove", [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to, duration);
}
TweenHandle Tween::LocalMoveX(Transform* t, float to, float duration) {
    return AxisMove(t, 0, to, duration, true, "LocalMoveX");
}
TweenHandle Tween::LocalMoveY(Transform* t, float to, float duration) {
    return AxisMove(t, 1, to, duration, true, "LocalMoveY");
}
TweenHandle Tween::LocalMoveZ(Transform* t, float to, float duration) {
    return AxisMove(t, 2, to, duration, true, "LocalMoveZ");
}

// Interpolates the three Euler angles as plain numbers. A z read as 350 and sent to 10 therefore
// turns back through 340 degrees, not forward through 20.
TweenHandle Tween::Rotate(Transform* t, const Vector3& eulerDegrees, float duration) {
    return TargetTween<Vector3>(
        t, "Rotate", [t] { return t->eulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); }, eulerDegrees,
        duration);
}

TweenHandle Tween::LocalRotate(Transform* t, const Vector3& eulerDegrees, float duration) {
    return TargetTween<Vector3>(
        t, "LocalRotate", [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); },
        eulerDegrees, duration);
}

TweenHandle Tween::Scale(Transform* t, const Vector3& to, float duration) {
    return TargetTween<Vector3>(
        t, "Scale", [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, duration);
}
// Leaves the null check to the vector overload.
TweenHandle Tween::Scale(Transform* t, float uniform, float duration) {
    return Scale(t, Vector3(uniform, uniform, uniform), duration);
}
TweenHandle Tween::ScaleX(Transform* t, float to, float duration) {
    return AxisScale(t, 0, to, duration, "ScaleX");
}
TweenHandle Tween::ScaleY(Transform* t, float to, float duration) {
    return AxisScale(t, 1, to, duration, "ScaleY");
}
TweenHandle Tween::ScaleZ(Transform* t, float to, float duration) {
    return AxisScale(t, 2, to, duration, "ScaleZ");
}

TweenHandle Tween::ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                                 bool fadeOut) {
    // Checked here because a shake is built directly and does not pass through TargetTween.
    if (!t) {
        LogError("Tween::ShakePosition: no target");
        return {};
    }
    return Start(std::make_shared<ShakeTween>(t, duration, strength, vibrato, randomness, fadeOut), t);
}
// A single strength shakes all three axes equally, z included; pass a vector to keep a flat
// scene's depth still.
TweenHandle Tween::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                                 bool fadeOut) {
    return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

// ---- UI ---------------------------------------------------------------------

TweenHandle Tween::AnchorPos(RectTransform* r, const Vector2& to, float duration) {
    return TargetTween<Vector2>(
        r, "AnchorPos", [r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, to,
        duration);
}
TweenHandle Tween::AnchorPosX(RectTransform* r, float to, float duration) {
    return AxisAnchor(r, 0, to, duration, "AnchorPosX");
}
TweenHandle Tween::AnchorPosY(RectTransform* r, float to, float duration) {
    return AxisAnchor(r, 1, to, duration, "AnchorPosY");
}

TweenHandle Tween::SizeDelta(RectTransform* r, const Vector2& to, float duration) {
    return TargetTween<Vector2>(
        r, "SizeDelta", [r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, to, duration);
}

// A canvas group has an alpha of its own, so no colour is read or written here.
TweenHandle Tween::Fade(CanvasGroup* group, float alpha, float duration) {
    return TargetTween<float>(
        group, "Fade", [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, duration);
}

// ---- colours ----------------------------------------------------------------

TweenHandle Tween::Fade(Graphic* graphic, float alpha, float duration) {
    return AlphaField(graphic, "Fade", alpha, duration);
}
TweenHandle Tween::Fade(SpriteRenderer* renderer, float alpha, float duration) {
    return AlphaField(renderer, "Fade", alpha, duration);
}
TweenHandle Tween::Fade(TextMesh* text, float alpha, float duration) {
    return AlphaField(text, "Fade", alpha, duration);
}
TweenHandle Tween::Fade(const std::shared_ptr<Material>& material, float alpha, float duration) {
    Material* m = material.get();
    // The lambdas need a Color end value because MaterialTween works on whole colours. A null
    // material gets a placeholder so that the call can reach MaterialTween, which logs and refuses
    // it. For a material at (1, 0.5, 0, 1) faded to 0, `to` is (1, 0.5, 0, 0).
    Color to = m ? m->color() : Color::clear();
    to.a = alpha;
    // Only the alpha moves: the colour channels are read back each step.
    return MaterialTween(
        material, "Fade", [m] { return m->color(); },
        [m](Color c) {
            Color now = m->color();
            now.a = c.a;
            m->SetColor(now);
        },
        to, duration);
}

TweenHandle Tween::ColorTo(Graphic* graphic, const Color& to, float duration) {
    return ColorField(graphic, "ColorTo", to, duration);
}
TweenHandle Tween::ColorTo(SpriteRenderer* renderer, const Color& to, float duration) {
    return ColorField(renderer, "ColorTo", to, duration);
}
TweenHandle Tween::ColorTo(TextMesh* text, const Color& to, float duration) {
    return ColorField(text, "ColorTo", to, duration);
}
// Unlike the material Fade, this writes the whole colour, so changes made to it from elsewhere are
// lost at the next step.
TweenHandle Tween::ColorTo(const std::shared_ptr<Material>& material, const Color& to, float duration) {
    Material* m = material.get();
    return MaterialTween(
        material, "ColorTo", [m] { return m->color(); }, [m](Color c) { m->SetColor(c); }, to, duration);
}

// ---- control ------------------------------------------------------------------

int Tween::Kill(const std::string& id, bool complete) {
    return KillMatching([&id](const TweenCore& t) { return t.id == id; }, complete);
}

int Tween::Kill(const Object* target, bool complete) {
    // Null would name no object, so nothing is killed.
    if (!target)
        return 0;
    return KillMatching([target](const TweenCore& t) { return t.TargetIs(target); }, complete);
}

// Nested tweens are filtered out, so a sequence counts once, and with `complete` it is the
// sequence itself that is finished.
int Tween::KillAll(bool complete) {
    return KillMatching([](const TweenCore& t) { return !t.nested; }, complete);
}

int Tween::Pause(const std::string& id) {
    return SetPlaying(id, false);
}
int Tween::Play(const std::string& id) {
    return SetPlaying(id, true);
}

// Builds the full list just to take its size, so avoid calling it in a tight loop.
int Tween::ActiveCount() {
    return static_cast<int>(TweenSystem::Get().Collect([](const TweenCore&) { return true; }).size());
}

} // namespace engine
