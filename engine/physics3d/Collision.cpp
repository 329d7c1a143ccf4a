/*
 * Looks up the other collider afresh on each call, so body, object and transform turn null
 * together once it is freed.
 */
#include "engine/physics3d/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"

namespace engine {

Rigidbody* Collision::rigidbody() const {
    Collider* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}

GameObject* Collision::gameObject() const {
    Collider* c = collider();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    Collider* c = collider();
    return c ? c->transform() : nullptr;
}

ContactPoint Collision::GetContact(int index) const {
    // Tested before the cast, since -1 as std::size_t would index far past the list.
    if (index < 0 || index >= contactCount())
        return {};
    return contacts[static_cast<std::size_t>(index)];
}

} // namespace engine
