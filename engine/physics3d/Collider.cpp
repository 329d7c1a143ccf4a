/*
 * Ties a 3D collider's life and settings to the physics world. Enabling adds it, disabling or
 * destruction removes it, and changes to shape or trigger state rebuild it, but only while
 * rt.registered is set; before that they are just stored. The queries ask the world and have a
 * fallback for an unregistered collider.
 */
#include "engine/physics3d/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

Collider::Collider() {
    SetReceivesFrameCallbacks(false);
}

Collider::Collider(const Collider& other) : Behaviour(other), trigger(other.trigger), material(other.material) {}

Collider::~Collider() {
    if (rt.registered)
        if (PhysicsWorld* world = PhysicsWorld::Find())
            world->RemoveCollider(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find())
        world->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (trigger == value)
        return;
    trigger = value;
    if (rt.registered)
        PhysicsWorld::Get().RebuildCollider(*this, false);
}

void Collider::SetSharedMaterial(const PhysicMaterial& value) {
    material = value;
    // A collider with its own collision object takes the values in place; one without, but with a
    // rigidbody, is rebuilt.
    if (rt.object) {
        rt.object->setFriction(value.friction);
        rt.object->setRestitution(value.bounciness);
    } else if (rt.registered && rt.rigidbody) {
        PhysicsWorld::Get().RebuildCollider(*this, true);
    }
}

void Collider::ShapeChanged() {
    if (rt.registered)
        PhysicsWorld::Get().RebuildCollider(*this, true);
}

Bounds Collider::bounds() const {
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!world || !rt.registered)
        return Bounds();
    // Transform changes must reach the world before the box is read.
    world->SyncTransforms();
    return world->BoundsOf(*this);
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    PhysicsWorld* world = PhysicsWorld::Find();
    // An unregistered collider gives the query point back, so the distance to it comes out as
    // zero.
    if (!world || !rt.registered)
        return position;
    return world->ClosestPoint(position, *this, transform()->position(), transform()->rotation());
}

} // namespace engine
