/*
 * Copies the car's sprite to the shadow object once at start, then moves the shadow along with the
 * car every frame.
 */
#include "games/taxi/driving/ShadowControl.h"

#include "engine/render/SpriteRenderer.h"

namespace taxi {

ShadowControl::ShadowControl() = default;

void ShadowControl::Start() {
    engine::GameObject* shadow = CarShadow.get();
    if (!shadow)
        return;
    auto* own = GetComponent<engine::SpriteRenderer>();
    if (auto* renderer = shadow->GetComponent<engine::SpriteRenderer>(); renderer && own)
        renderer->sprite = own->sprite;
    shadow->transform()->SetLocalRotation(engine::Quaternion::identity());
}

// Runs after the frame's Update calls. The offset is added in world axes, so the shadow stays on
// the same side however the car turns.
void ShadowControl::LateUpdate() {
    if (engine::GameObject* shadow = CarShadow.get()) {
        const engine::Vector3 car = transform()->position();
        shadow->transform()->SetPosition({car.x + offset.x, car.y + offset.y, 0.0f});
    }
}

} // namespace taxi
