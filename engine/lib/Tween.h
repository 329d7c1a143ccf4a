#pragma once
// Starting and controlling tweens. Every function returns a handle for the
// fluent settings (see TweenHandle):
//   Tween::Move(transform, to, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   Tween::To([&] { return weight; }, [&](float v) { weight = v; }, 1.0f, 0.3f);
// Tweens run in the animation phase of the frame on scaled time (SetUpdate
// for unscaled), with Easing::DEFAULT unless told otherwise, and end by
// themselves when they finish. A zero-length tween finishes at its next step.
// Target tweens die quietly when their target is destroyed; a generic To that
// writes into a scene object should SetTarget it for the same safety.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/lib/SequenceHandle.h"
#include "engine/lib/TweenHandle.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class CanvasGroup;
class Graphic;
class Material;
class Object;
class RectTransform;
class SpriteRenderer;
class TextMesh;
class Transform;

template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Vector4> || std::is_same_v<T, Color>;

class Tween {
public:
    // Any value read through `getter` and written through `setter`: float
    // (any number), Vector2, Vector3, Vector4 or Color.
    template <class Getter, class Setter, class V>
    static TweenHandle To(Getter getter, Setter setter, const V& endValue, float duration) {
        using T = std::conditional_t<std::is_arithmetic_v<V>, float, V>;
        static_assert(TweenValue<T>, "Tween::To takes float, Vector2, Vector3, Vector4 or Color");
        return ToValue<T>(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)),
                          static_cast<T>(endValue), duration);
    }
    template <TweenValue T>
    static TweenHandle ToValue(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration);

    static SequenceHandle Sequence();

    // Transforms. Rotations go through Euler angles, so a turn to (0, 0, 720)
    // turns twice; it is not cut short to the nearest angle.
    static TweenHandle Move(Transform* transform, const Vector3& to, float duration);
    static TweenHandle MoveX(Transform* transform, float to, float duration);
    static TweenHandle MoveY(Transform* transform, float to, float duration);
    static TweenHandle MoveZ(Transform* transform, float to, float duration);
    static TweenHandle LocalMove(Transform* transform, const Vector3& to, float duration);
    static TweenHandle LocalMoveX(Transform* transform, float to, float duration);
    static TweenHandle LocalMoveY(Transform* transform, float to, float duration);
    static TweenHandle LocalMoveZ(Transform* transform, float to, float duration);
    static TweenHandle Rotate(Transform* transform, const Vector3& eulerDegrees, float duration);
    static TweenHandle LocalRotate(Transform* transform, const Vector3& eulerDegrees, float duration);
    static TweenHandle Scale(Transform* transform, const Vector3& to, float duration);
    static TweenHandle Scale(Transform* transform, float uniform, float duration);
    static TweenHandle ScaleX(Transform* transform, float to, float duration);
    static TweenHandle ScaleY(Transform* transform, float to, float duration);
    static TweenHandle ScaleZ(Transform* transform, float to, float duration);
    // Local position; `strength` per axis ((0.1, 0, 0) shakes along x only).
    static TweenHandle ShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);

    // UI.
    static TweenHandle AnchorPos(RectTransform* rect, const Vector2& to, float duration);
    static TweenHandle AnchorPosX(RectTransform* rect, float to, float duration);
    static TweenHandle AnchorPosY(RectTransform* rect, float to, float duration);
    static TweenHandle SizeDelta(RectTransform* rect, const Vector2& to, float duration);
    static TweenHandle Fade(CanvasGroup* group, float alpha, float duration);

    // Colour and alpha of images, texts, sprites, text meshes and materials
    // (the material's main colour; the tween dies with the material).
    static TweenHandle Fade(Graphic* graphic, float alpha, float duration);
    static TweenHandle Fade(SpriteRenderer* renderer, float alpha, float duration);
    static TweenHandle Fade(TextMesh* text, float alpha, float duration);
    static TweenHandle Fade(const std::shared_ptr<Material>& material, float alpha, float duration);
    static TweenHandle ColorTo(Graphic* graphic, const Color& to, float duration);
    static TweenHandle ColorTo(SpriteRenderer* renderer, const Color& to, float duration);
    static TweenHandle ColorTo(TextMesh* text, const Color& to, float duration);
    static TweenHandle ColorTo(const std::shared_ptr<Material>& material, const Color& to, float duration);

    // Control by id, by target and of everything. Each returns how many
    // tweens it touched. Kills reach tweens inside sequences too (they go
    // inert and the sequence plays on); pause and play act on top-level ones.
    static int Kill(const std::string& id, bool complete = false);
    // Tweens whose target is `target` or a component of it (a GameObject).
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Pause(const std::string& id);
    static int Play(const std::string& id);
    // Live top-level tweens (sequences count once).
    static int ActiveCount();
};

} // namespace engine
