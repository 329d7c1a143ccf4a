/*
 * Casts three rays from the taxi each frame, ahead and to both sides, and plays a beep when one
 * meets a traffic vehicle other than the last one remembered. The taxi's own state silences it
 * once the level is complete or lost.
 */
#include "games/taxi/driving/EnemyCarDetector.h"

#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/road/TaxiWorld.h"
#include "games/taxi/shell/AudioManager.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"

namespace taxi {

using engine::Vector2;
using engine::Vector3;

EnemyCarDetector::EnemyCarDetector() = default;

void EnemyCarDetector::Awake() {
    layer_mask = 1 << ENEMY_CAR_LAYER;
    // A reference assigned beforehand is kept; otherwise the walker on the same object is used.
    if (!Car)
        Car = GetComponent<TargetWalker>();
}

void EnemyCarDetector::Update() {
    if (!activateRayCasting)
        return;
    const engine::Transform* self = transform();
    const Vector3 position = self->position();
    const Vector3 up = self->up();
    const Vector3 right = self->right();
    // The directions turn with the taxi, and the ray ahead reaches half a unit further than the
    // side rays.
    const struct {
        Vector3 direction;
        float length;
    } rays[] = {{up, 1.5f}, {right * -1.0f, 1.0f}, {right, 1.0f}};
    for (const auto& ray : rays) {
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
            Vector2(position.x, position.y), Vector2(ray.direction.x, ray.direction.y), ray.length, layer_mask);
        if (!hit)
            continue;
        const TargetWalker* taxi = Car.get();
        if (!taxi || taxi->LevelComplete || taxi->GameOver)
            continue;
        engine::GameObject* object = hit.collider->gameObject();
        if (!object || object->tag != "EnemyCar" || object == RayCastHitCar.get())
            continue;
        if (AudioManager* audio = AudioManager::Instance.get())
            audio->playSFX("Beep", 0.5f);
        // Remembering the vehicle keeps a lone one that stays in range from beeping every frame.
        RayCastHitCar = object;
    }
}

} // namespace taxi
