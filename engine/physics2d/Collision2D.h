#pragma once
// What a 2D collision callback receives. As in the common engines, collider()
// is the other (incoming) collider and otherCollider() the receiver's own.
// The accessors read empty once the object behind them has been freed.
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ContactList.h"
#include "engine/physics2d/ContactPoint2D.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct Collision2D {
    Collider2D* collider() const { return otherSide.get(); }
    Collider2D* otherCollider() const { return ownSide.get(); }
    Rigidbody2D* rigidbody() const;
    Rigidbody2D* otherRigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // An empty point when the index is out of range.
    ContactPoint2D GetContact(int index) const;

    // Velocity of the other body minus the receiver's.
    Vector2 relativeVelocity;
    // Empty on exit.
    ContactList<ContactPoint2D> contacts;

    Ref<Collider2D> otherSide;
    Ref<Collider2D> ownSide;
};

} // namespace engine
