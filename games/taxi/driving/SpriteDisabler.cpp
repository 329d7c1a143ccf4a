/*
 * Prepares a prop at start and plays its burst when a collider tagged Car enters it.
 * disableOnColllide decides both: without it the prop is hidden from the start and contacts are
 * ignored. The burst only fades and scales; the object stays in the scene.
 */
#include "games/taxi/driving/SpriteDisabler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/lib/Tween.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace taxi {

namespace {
constexpr float BOB = 0.3f;
constexpr float BOB_TIME = 0.5f;
constexpr float BURST_TIME = 0.5f;
} // namespace

SpriteDisabler::SpriteDisabler() = default;

void SpriteDisabler::Start() {
    if (!disableOnColllide)
        if (auto* renderer = GetComponent<engine::SpriteRenderer>())
            renderer->SetEnabled(false);
    engine::Transform* t = transform();
    const engine::Vector3 local = t->localPosition();
    if (UpdownAnimationX) {
        // Bobs away from the parent's origin: a local x of 2 swings between 2 and 2.3, and -2
        // between -2 and -2.3. If both flags are set, only x moves.
        const float to = local.x + (local.x < 0.0f ? -BOB : BOB);
        engine::Tween::LocalMoveX(t, to, BOB_TIME).SetLoops(-1, engine::LoopType::Yoyo);
    } else if (UpdownAnimationY) {
        const float to = local.y + (local.y < 0.0f ? -BOB : BOB);
        engine::Tween::LocalMoveY(t, to, BOB_TIME).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void SpriteDisabler::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* object = other.gameObject();
    if (!object || object->tag != "Car" || !disableOnColllide)
        return;
    if (auto* renderer = GetComponent<engine::SpriteRenderer>())
        engine::Tween::Fade(renderer, 0.0f, BURST_TIME);
    engine::Transform* t = transform();
    const engine::Vector3 scale = t->localScale();
    // A prop of x scale 1 or more grows by 1.6. A smaller one is brought to 0.5 with its
    // proportions kept: 0.25 is doubled, while 0.8 shrinks. Abs keeps the sign, so a mirrored prop
    // stays mirrored.
    const engine::Vector3 to = scale.x >= 1.0f ? scale * 1.6f : scale * (0.5f / engine::Mathf::Abs(scale.x));
    engine::Tween::Scale(t, to, BURST_TIME);
}

} // namespace taxi
