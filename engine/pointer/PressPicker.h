#pragma once
// What ColliderPresses asks of a physics world: the nearest collider object
// on a ray through the pointer. The 2D and 3D worlds each answer for their
// own colliders; the nearest of their answers gets the press.
#include "engine/core/Ray.h"

namespace engine {

class GameObject;

class PressPicker {
public:
    struct Target {
        // The body's object when the collider has a body, else the collider's.
        GameObject* object = nullptr;
        float distance = 0.0f;
    };
    virtual ~PressPicker() = default;
    virtual bool PickPress(const Ray& ray, float maxDistance, int layerMask, Target& out) = 0;
};

} // namespace engine
