/*
 * Keeps a 2D collider's settings and passes edits on to the physics world. Enabling registers the
 * collider there, and disabling or destroying it takes it out again. Offset and outline edits
 * rebuild the fixtures with running contacts kept, a trigger flip rebuilds them without, and
 * material edits go straight to the live fixtures. While the collider is unregistered, edits are
 * only stored.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2DWorld.h"

#include <box2d/box2d.h>

namespace engine {

Collider2D::Collider2D() {
    SetReceivesFrameCallbacks(false);
}

Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), offsetValue(other.offsetValue), trigger(other.trigger), material(other.material) {}

Collider2D::~Collider2D() {
    // Find rather than Get, so a collider destroyed late does not make a new world just to leave
    // it.
    if (rt.registered)
        if (Physics2DWorld* world = Physics2DWorld::Find())
            world->RemoveCollider(*this);
}

void Collider2D::OnEnable() {
    Physics2DWorld::Get().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (Physics2DWorld* world = Physics2DWorld::Find())
        world->RemoveCollider(*this);
}

void Collider2D::SetOffset(const Vector2& value) {
    offsetValue = value;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool value) {
    if (trigger == value)
        return;
    trigger = value;
    // A trigger and a solid collider are different things to the world: end
    // the old contacts and start over.
    if (rt.registered)
        Physics2DWorld::Get().RebuildCollider(*this, false);
}

void Collider2D::SetSharedMaterial(const PhysicsMaterial2D& value) {
    material = value;
    for (b2Fixture* f : rt.fixtures) {
        f->SetFriction(value.friction);
        f->SetRestitution(value.bounciness);
    }
}

void Collider2D::ShapeChanged() {
    if (rt.registered)
        Physics2DWorld::Get().RebuildCollider(*this, true);
}

Bounds Collider2D::bounds() const {
    if (!rt.body || rt.fixtures.empty())
        return Bounds();
    // b2AABB has no empty starting value, so the first box is copied and later ones are merged: x
    // ranges 0..1 and 2..3 give 0..3.
    b2AABB total;
    bool any = false;
    for (const b2Fixture* f : rt.fixtures) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, rt.body->GetTransform(), 0);
        if (any)
            total.Combine(box);
        else
            total = box;
        any = true;
    }
    float z = transform()->position().z;
    Bounds result;
    result.SetMinMax(Vector3(total.lowerBound.x, total.lowerBound.y, z),
                     Vector3(total.upperBound.x, total.upperBound.y, z));
    return result;
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
    if (Physics2DWorld* world = Physics2DWorld::Find())
        world->SyncTransforms();
    // Runs after the sync, so the fixtures are tested at the edited pose. With no fixtures the
    // answer is false.
    for (const b2Fixture* f : rt.fixtures)
        if (f->TestPoint(b2Vec2(point.x, point.y)))
            return true;
    return false;
}

} // namespace engine
