/*
 * Answers a collider tagged "Car" entering the trigger by starting up to three tweens of equal
 * length: two sprite fades to alpha 0 and a shrink of the first child. The label's colour has no
 * tween of its own; Update copies it from FadeObject's sprite each frame, so the text follows that
 * fade.
 */
#include "games/taxi/road/StartLineControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/lib/Tween.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace taxi {

namespace {
// Null when the line has no child or the first child carries no TextMesh, so callers must test the
// result.
engine::TextMesh* Label(const engine::Transform* line) {
    return line->childCount() > 0 ? line->GetChild(0)->gameObject()->GetComponent<engine::TextMesh>() : nullptr;
}
} // namespace

void StartLineControl::Update() {
    // The label fades with the second sprite.
    auto* fade = FadeObject ? FadeObject->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (auto* label = Label(transform()); label && fade)
        label->color = fade->color;
}

void StartLineControl::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag("Car"))
        return;
    if (auto* own = GetComponent<engine::SpriteRenderer>())
        engine::Tween::Fade(own, 0.0f, TimeToAnimate);
    if (auto* fade = FadeObject ? FadeObject->GetComponent<engine::SpriteRenderer>() : nullptr)
        engine::Tween::Fade(fade, 0.0f, TimeToAnimate);
    if (transform()->childCount() > 0)
        engine::Tween::Scale(transform()->GetChild(0), 0.25f, TimeToAnimate);
}

} // namespace taxi
