/*
 * Turns the settings of a component into a running tween and remembers the value the object had
 * before its first run. CreateTween captures that value once, writes it back, builds the tween for
 * the chosen type and stores its handle in `tween`; Play, Pause, Rewind and Complete then work
 * through that handle. `atStart` tells a run that can still be created from one already made,
 * which an inactive handle alone cannot show.
 */
#include "engine/lib/TweenAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/lib/Tween.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TweenAnimation::TweenAnimation() = default;

GameObject* TweenAnimation::Animated() const {
    if (target)
        return target.get();
    return gameObject();
}

void TweenAnimation::Start() {
    if (autoPlay && atStart)
        CreateTween();
}

// Reads the current value into the field that fits the type: `startVector`, `startAlpha` or
// `startColor`. ApplyStart writes back from the same field, so a new type needs a case in both.
void TweenAnimation::CaptureStart() {
    GameObject* object = Animated();
    if (!object)
        return;
    Transform* t = object->transform();
    switch (animationType) {
    case TweenAnimationType::LocalMove:
        startVector = t->localPosition();
        break;
    case TweenAnimationType::AnchorPos:
        if (auto* rt = dynamic_cast<RectTransform*>(t)) {
            Vector2 p = rt->anchoredPosition();
            startVector = Vector3(p.x, p.y, 0);
        }
        break;
    case TweenAnimationType::Scale:
        startVector = t->localScale();
        break;
    case TweenAnimationType::LocalRotate:
        startVector = t->localEulerAngles();
        break;
    case TweenAnimationType::Fade:
        // The first component found wins, in the order CanvasGroup, Graphic, TextMesh. ApplyStart
        // and CreateTween search in the same order; otherwise an alpha read from one component
        // would be written to another.
        if (auto* group = object->GetComponent<CanvasGroup>())
            startAlpha = group->alpha();
        else if (auto* graphic = object->GetComponent<Graphic>())
            startAlpha = graphic->color().a;
        else if (auto* mesh = object->GetComponent<TextMesh>())
            startAlpha = mesh->color.a;
        break;
    case TweenAnimationType::Color:
        if (auto* graphic = object->GetComponent<Graphic>())
            startColor = graphic->color();
        else if (auto* mesh = object->GetComponent<TextMesh>())
            startColor = mesh->color;
        break;
    }
    // Nothing in the class clears this again, so later runs and rewinds return to the value from
    // before the first run, not to where the last one ended.
    captured = true;
}

void TweenAnimation::ApplyStart() {
    GameObject* object = Animated();
    if (!object || !captured)
        return;
    Transform* t = object->transform();
    switch (animationType) {
    case TweenAnimationType::LocalMove:
        t->SetLocalPosition(startVector);
        break;
    case TweenAnimationType::AnchorPos:
        if (auto* rt = dynamic_cast<RectTransform*>(t))
            rt->SetAnchoredPosition(Vector2(startVector.x, startVector.y));
        break;
    case TweenAnimationType::Scale:
        t->SetLocalScale(startVector);
        break;
    case TweenAnimationType::LocalRotate:
        t->SetLocalEulerAngles(startVector);
        break;
    case TweenAnimationType::Fade:
        if (auto* group = object->GetComponent<CanvasGroup>())
            group->SetAlpha(startAlpha);
        else if (auto* graphic = object->GetComponent<Graphic>())
            graphic->SetColor(Color(graphic->color().r, graphic->color().g, graphic->color().b, startAlpha));
        else if (auto* mesh = object->GetComponent<TextMesh>())
            mesh->color.a = startAlpha;
        break;
    case TweenAnimationType::Color:
        if (auto* graphic = object->GetComponent<Graphic>())
            graphic->SetColor(startColor);
        else if (auto* mesh = object->GetComponent<TextMesh>())
            mesh->color = startColor;
        break;
    }
}

void TweenAnimation::CreateTween() {
    GameObject* object = Animated();
    if (!object) {
        LogWarning("[TweenAnimation] nothing to animate on " + name());
        return;
    }
    if (!captured)
        CaptureStart();
    // Every run starts from the captured start, so a relative tween does not drift.
    ApplyStart();
    Transform* t = object->transform();
    TweenHandle made;
    switch (animationType) {
    case TweenAnimationType::LocalMove:
        made = Tween::LocalMove(t, endValue, duration);
        break;
    case TweenAnimationType::AnchorPos:
        if (auto* rt = dynamic_cast<RectTransform*>(t))
            made = Tween::AnchorPos(rt, Vector2(endValue.x, endValue.y), duration);
        break;
    case TweenAnimationType::Scale:
        made = Tween::Scale(t, endValue, duration);
        break;
    case TweenAnimationType::LocalRotate:
        made = Tween::LocalRotate(t, endValue, duration);
        break;
    case TweenAnimationType::Fade:
        if (auto* group = object->GetComponent<CanvasGroup>())
            made = Tween::Fade(group, endValue.x, duration);
        else if (auto* graphic = object->GetComponent<Graphic>())
            made = Tween::Fade(graphic, endValue.x, duration);
        else if (auto* mesh = object->GetComponent<TextMesh>())
            made = Tween::Fade(mesh, endValue.x, duration);
        break;
    case TweenAnimationType::Color:
        if (auto* graphic = object->GetComponent<Graphic>())
            made = Tween::ColorTo(graphic, endColor, duration);
        else if (auto* mesh = object->GetComponent<TextMesh>())
            made = Tween::ColorTo(mesh, endColor, duration);
        break;
    }
    if (!made.IsActive()) {
        LogWarning("[TweenAnimation] " + object->name + " has nothing this animation can drive");
        return;
    }
    // The settings go on right after creation because SetDelay is ignored once the tween is
    // running.
    made.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetRelative(isRelative);
    if (!id.empty())
        made.SetId(id);
    // `target` may be another object, so the tween can outlive this component; the reference is
    // tested before the event is raised.
    Ref<TweenAnimation> self = this;
    made.OnComplete([self] {
        if (self)
            self->onComplete.Invoke();
    });
    // Overwriting a handle does not kill its old tween. The callers see to that: Start and Play
    // come here only with `atStart` set, and Restart rewinds first.
    tween = std::move(made);
    atStart = false;
}

// Resumes a live tween, or creates one at the start. After a finished run neither holds, so it
// does nothing until Rewind or Restart.
void TweenAnimation::Play() {
    if (tween.IsActive())
        tween.Play();
    else if (atStart)
        CreateTween();
}

void TweenAnimation::Pause() {
    tween.Pause();
}

void TweenAnimation::Rewind() {
    // Killed first, so that no later step writes over the restored values. A plain Kill also skips
    // `onComplete`.
    tween.Kill();
    ApplyStart();
    atStart = true;
}

void TweenAnimation::Restart() {
    Rewind();
    CreateTween();
}

// Raises `onComplete` through the tween's own callback; an endless or inactive tween is left
// alone. `atStart` stays false, so Play does not begin a new run afterwards.
void TweenAnimation::Complete() {
    tween.Complete();
}

} // namespace engine
