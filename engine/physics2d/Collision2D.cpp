/*
 * Looks up the body, object and transform of a collision through its two collider refs at the time
 * of the call, so a body attached since the collision is the one returned, and a freed collider
 * gives null.
 */
#include "engine/physics2d/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

Rigidbody2D* Collision2D::rigidbody() const {
    Collider2D* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}

Rigidbody2D* Collision2D::otherRigidbody() const {
    Collider2D* c = otherCollider();
    return c ? c->attachedRigidbody() : nullptr;
}

GameObject* Collision2D::gameObject() const {
    Collider2D* c = collider();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    Collider2D* c = collider();
    return c ? c->transform() : nullptr;
}

ContactPoint2D Collision2D::GetContact(int index) const {
    // Negative indices must be caught before the cast, which would turn -1 into a huge one.
    if (index < 0 || index >= contactCount())
        return {};
    return contacts[static_cast<std::size_t>(index)];
}

} // namespace engine
