#pragma once
// What a 3D collision callback receives. collider() is the other collider,
// thisCollider() the receiver's own. The accessors read empty once the object
// behind them has been freed.
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ContactList.h"
#include "engine/physics3d/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    Collider* collider() const { return otherSide.get(); }
    Collider* thisCollider() const { return ownSide.get(); }
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // An empty point when the index is out of range.
    ContactPoint GetContact(int index) const;

    // Velocity of the other body minus the receiver's (before the step, on enter).
    Vector3 relativeVelocity;
    // Empty on exit.
    ContactList<ContactPoint> contacts;

    Ref<Collider> otherSide;
    Ref<Collider> ownSide;
};

} // namespace engine
