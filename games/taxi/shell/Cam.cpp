/*
 * Keeps the camera at a fixed spacing from the car, measured once when following begins. Until
 * StartFollowCamera runs, LateUpdate leaves the camera where it is; from then on each late update
 * adds the stored offset to the car's position.
 */
#include "games/taxi/shell/Cam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "games/taxi/driving/TargetWalker.h"

namespace taxi {

void Cam::Awake() {
    thisCam = transform();
    if (Car)
        thisCar = Car->transform();
    if (engine::GameObject* background = map.get()) {
        if (auto* renderer = background->GetComponent<engine::SpriteRenderer>())
            renderer->sortingOrder = -10;
        engine::Transform* t = background->transform();
        t->SetPosition(t->position() + engine::Vector3(0, engine::Random::Range(-10.0f, 10.0f), 0));
        background->SetActive(true);
    }
}

void Cam::StartFollowCamera() {
    if (!Car)
        return;
    thisCar = Car->transform();
    const engine::Vector3 car = thisCar->position();
    const engine::Vector3 camera = transform()->position();
    xoff = car.x - camera.x;
    yoff = car.y - camera.y;
    // The offset is camera minus car in x and y. With the car at x 2 and the camera at x 5, xoff
    // is -3 and the offset's x is 3, so the picture doesn't jump sideways when following starts.
    offset = engine::Vector3(-xoff, -yoff, -10.0f);
    followCamera = true;
}

void Cam::LateUpdate() {
    if (!followCamera)
        return;
    if (!thisCar && Car)
        thisCar = Car->transform();
    if (engine::Transform* car = thisCar.get())
        transform()->SetPosition(car->position() + offset);
}

} // namespace taxi
