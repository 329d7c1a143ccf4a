/*
 * Keeps Bullet's objects in step with the engine's rigidbodies and colliders as they are added,
 * removed, moved or changed. A solid collider with a body on its own object or above it lends its
 * shape to that body; a trigger, or a collider with no body above it, gets a collision object of
 * its own. Attach makes that choice and Detach undoes it. Bullet places a body at its center of
 * mass, so comPosition and comRotation convert between that frame and the transform's. Change
 * stamps tell SyncTransforms what has moved since it last looked.
 */
#include "engine/physics3d/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsReceivers.h"
#include "engine/physics3d/BulletConversions.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorldLibrary.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/Shape3D.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Measures the shape's bounding box, not the shape itself: a sphere of radius 1 counts 2 * 2 * 2 =
// 8, like a box of that size. RebuildBodyShape uses it as a weight for sharing out mass, and the
// floor keeps the sum it divides by above zero.
float Volume(const btCollisionShape* shape) {
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 d = hi - lo;
    return std::max(d.x() * d.y() * d.z(), 1e-9f);
}

} // namespace

// Where a collider's shape sits in its body's transform frame. On the body's
// own object that is exactly its scaled center, with no rounding.
void PhysicsWorld::RelativePose(const Collider& c, const Rigidbody& rb, Vector3& position, Quaternion& rotation) {
    // Reads rt.center and rt.scale, so BuildShape must have filled them first; Attach keeps that
    // order.
    const Transform* own = c.transform();
    const Transform* bodyTransform = rb.transform();
    if (own == bodyTransform) {
        position = Vector3::Scale(c.rt.center, c.rt.scale);
        rotation = Quaternion::identity();
        return;
    }
    // The body's scale is not divided out: the offset stays in world units along the body's axes,
    // as Bullet's poses carry no scale. An unrotated body at x = 10 with a collider center at x =
    // 12 gives 2, whatever the body's scale.
    Quaternion inverse = Quaternion::Inverse(bodyTransform->rotation());
    position = inverse * (own->TransformPoint(c.rt.center) - bodyTransform->position());
    rotation = inverse * own->rotation();
}

// ---- components -------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (rb.rt.body)
        return;
    // Bullet takes zero mass to mean a body that forces cannot move, hence 0 for kinematic ones.
    // The inertia is that of a solid unit cube, mass / 6 on each axis, so mass 6 gives 1;
    // RebuildBodyShape falls back on the same value while there are no solids.
    btRigidBody::btRigidBodyConstructionInfo info(rb.kinematic ? 0.0f : rb.massValue, nullptr, &lib->empty,
                                                  btVector3(1, 1, 1) * (rb.massValue / 6.0f));
    auto* body = new btRigidBody(info);
    body->setUserPointer(&rb);
    body->setUserIndex(BODY_OBJECT);
    body->setSleepingThresholds(0.1f, 0.1f);
    rb.rt = Rigidbody::Runtime{};
    rb.rt.body = body;
    bodies.Add(rb, rb.rt.slot);
    Transform* t = rb.transform();
    btTransform pose = Pose(t->position(), t->rotation());
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    // Without this stamp the next SyncBody would take the starting pose for a move.
    rb.rt.pose.syncedStamp = t->WorldChangeStamp();
    if (rb.kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
    }
    // Needs rt.body set, or FindBodyFor would pass this body over. The body is not in the world
    // yet, so the rebuilds this causes don't take it out and add it back. The separate
    // RebuildBodyShape covers a body that gathered no solids and still needs its mass set.
    ReattachChildren(rb);
    RebuildBodyShape(rb);
    rb.ApplyDamping(lastDt);
    rb.ApplyFactors();
    if (!rb.kinematic) {
        body->setLinearVelocity(ToBt(rb.storedVelocity));
        body->setAngularVelocity(ToBt(rb.storedAngularVelocity));
    }
    lib->world.addRigidBody(body);
    // Bullet's addRigidBody writes the world's gravity into a dynamic body, so this has to come
    // after it.
    GravityChanged(rb);
    rb.rt.pose.Start(t->position(), t->rotation());
    FollowBodies();
}

// Hands the body's colliders on to the next body up, or to objects of their own. Velocities are
// stored first so that a later AddBody can restore them. Once dying is set, FindBodyFor skips the
// body and RebuildBodyShape returns at once, so detaching the solids one by one triggers no
// rebuilds.
void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    btRigidBody* body = rb.rt.body;
    if (!body)
        return;
    rb.storedVelocity = FromBt(body->getLinearVelocity());
    rb.storedAngularVelocity = FromBt(body->getAngularVelocity());
    rb.rt.dying = true;
    lib->RemoveBody(body);
    // A copy, because Detach erases from the lists that would otherwise be walked.
    std::vector<Collider*> moved = rb.rt.solids;
    moved.insert(moved.end(), rb.rt.triggers.begin(), rb.rt.triggers.end());
    for (Collider* c : moved)
        Detach(*c);
    delete body;
    delete rb.rt.compound;
    bodies.Remove(rb.rt.slot, [](Rigidbody& other) -> int& { return other.rt.slot; });
    rb.rt = Rigidbody::Runtime{};
    // The blank runtime state holds no body, so FindBodyFor now looks past rb. Colliders that are
    // inactive or about to be destroyed stay detached.
    for (Collider* c : moved) {
        GameObject* object = c->gameObject();
        if (c->rt.registered && object->activeInHierarchy() && !object->IsDestroyRequested())
            Attach(*c);
    }
}

void PhysicsWorld::ReattachChildren(Rigidbody& rb) {
    // Claims colliders that so far hung on a body higher up or stood alone. A collider with a
    // nearer body in between keeps that one, since FindBodyFor returns the nearest.
    for (Collider* c : rb.gameObject()->GetComponentsInChildren<Collider>(false)) {
        if (!c->rt.registered || c->rt.rigidbody == &rb)
            continue;
        if (FindBodyFor(*c) != &rb)
            continue;
        Detach(*c);
        Attach(*c);
    }
}

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.rt.registered)
        return;
    c.rt.registered = true;
    colliders.Add(c, c.rt.slot);
    Attach(c);
}

// The flush comes last, when the collider is already out of the list and its runtime state is
// blank, so nothing that runs on an exit event finds it half removed.
void PhysicsWorld::RemoveCollider(Collider& c) {
    if (!c.rt.registered)
        return;
    Detach(c);
    EndPairsOf(c, true);
    colliders.Remove(c.rt.slot, [](Collider& other) -> int& { return other.rt.slot; });
    c.rt = Collider::Runtime{};
    FlushRemovalEvents();
}

// With keepPairs the pairs survive the swap of shape, so a contact that still touches goes on as a
// stay instead of an exit and a new enter. Without it, running contacts end here and their exit
// events are flushed after the new shape is in place.
void PhysicsWorld::RebuildCollider(Collider& c, bool keepPairs) {
    if (!c.rt.registered)
        return;
    Detach(c);
    if (!keepPairs)
        EndPairsOf(c, true);
    Attach(c);
    if (!keepPairs)
        FlushRemovalEvents();
}

// Walks from the collider's own object to the root and returns the nearest body, or null. Bodies
// without a Bullet body, or in the middle of removal, don't count, which AddBody and RemoveBody
// rely on.
Rigidbody* PhysicsWorld::FindBodyFor(const Collider& c) const {
    for (const Transform* t = c.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject()->Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->rt.body && !rb->rt.dying)
                return rb;
    return nullptr;
}

void PhysicsWorld::BuildShape(Collider& c) {
    // Leaves rt.shape null when the collider has no usable volume; the other methods test for
    // that. The scale is stored with its signs, while sizes use absolute values, because Bullet
    // needs positive extents. The 1e-4 floors keep a zero size or scale from making a degenerate
    // shape.
    Shape3D d = c.Describe();
    Vector3 scale = c.transform()->lossyScale();
    Vector3 s(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    c.rt.scale = scale;
    c.rt.center = d.center;
    btCollisionShape* shape = nullptr;
    switch (d.kind) {
    case Shape3D::Kind::Box: {
        btVector3 half(std::max(std::fabs(d.size.x) * s.x * 0.5f, 1e-4f),
                       std::max(std::fabs(d.size.y) * s.y * 0.5f, 1e-4f),
                       std::max(std::fabs(d.size.z) * s.z * 0.5f, 1e-4f));
        auto* box = new btBoxShape(half);
        // Bullet takes the margin out of the box's own extents, so a thin box needs a smaller one.
        // A smallest half extent of 0.1 gives 0.02; from 0.2 upwards the 0.04 cap applies.
        box->setMargin(std::min(0.04f, half[half.minAxis()] * 0.2f));
        shape = box;
        break;
    }
    case Shape3D::Kind::Sphere:
        // A sphere can't be stretched, so the largest axis scale wins: radius 0.5 under scale (1,
        // 2, 3) becomes 1.5.
        shape = new btSphereShape(std::max(std::fabs(d.radius) * std::max({s.x, s.y, s.z}), 1e-4f));
        break;
    case Shape3D::Kind::Capsule: {
        int axis = std::clamp(d.direction, 0, 2);
        float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        float radius = std::max(std::fabs(d.radius) * across, 1e-4f);
        // The height includes both round ends, while Bullet wants the straight part alone. Height
        // 2 with radius 0.5 leaves 1; height 1 with radius 1 would be negative and becomes 0,
        // which is a plain sphere.
        float cylinder = std::max(std::fabs(d.height) * s[axis] - 2.0f * radius, 0.0f);
        if (axis == 0)
            shape = new btCapsuleShapeX(radius, cylinder);
        else if (axis == 1)
            shape = new btCapsuleShape(radius, cylinder);
        else
            shape = new btCapsuleShapeZ(radius, cylinder);
        break;
    }
    case Shape3D::Kind::ConvexHull: {
        auto* hull = new btConvexHullShape();
        // Points take the signed scale, so a mirrored object gets a mirrored hull. Passing false
        // puts off the bounds, which are worked out once after the loop.
        for (const Vector3& p : d.points)
            hull->addPoint(ToBt(Vector3::Scale(p, scale)), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        btVector3 lo, hi;
        hull->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 extent = hi - lo;
        // Fewer than four points can't enclose a volume. An empty list is dropped without a
        // warning.
        if (d.points.size() < 4 || extent[extent.minAxis()] < 0.021f) {
            // No mesh yet is normal while building; a flat one is a mistake.
            if (!d.points.empty())
                LogWarning(Str("MeshCollider on '", c.name(), "' has no volume; it gets no shape"));
            delete hull;
            break;
        }
        shape = hull;
        break;
    }
    }
    if (shape)
        shape->setUserPointer(&c);
    c.rt.shape = shape;
}

// Expects a collider that is fresh or has been through Detach, since the old shape and object
// pointers are overwritten. The shape is built before RelativePose, which reads the center and
// scale that BuildShape stores.
void PhysicsWorld::Attach(Collider& c) {
    Rigidbody* rb = FindBodyFor(c);
    c.rt.layer = c.gameObject()->layer();
    c.rt.syncedStamp = c.transform()->WorldChangeStamp();
    c.rt.rigidbody = rb;
    BuildShape(c);
    if (rb)
        RelativePose(c, *rb, c.rt.localPosition, c.rt.localRotation);
    if (c.rt.shape) {
        if (rb && !c.trigger) {
            rb->rt.solids.push_back(&c);
            RebuildBodyShape(*rb);
        } else {
            auto* object = new btCollisionObject();
            object->setCollisionShape(c.rt.shape);
            object->setUserPointer(&c);
            object->setUserIndex(OWN_OBJECT);
            // Flagged static even when it follows a body: Bullet never moves it, PlaceOwnObject
            // does.
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            if (c.trigger)
                flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            object->setCollisionFlags(flags);
            object->setFriction(c.material.friction);
            object->setRestitution(c.material.bounciness);
            c.rt.object = object;
            // Placed before it enters the world, so the broadphase starts with the right box.
            PlaceOwnObject(c);
            // Objects that follow a body are always tested; lone static ones only against awake bodies.
            object->setActivationState(rb ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
            AddObject(object);
            if (rb)
                rb->rt.triggers.push_back(&c);
        }
    }
    c.rt.receiverKey = 0;
    RefreshReceivers(c);
}

// Releases the Bullet side but leaves the collider registered and its pairs alone; the callers
// decide about those. The shape is deleted last, once its object is gone or the body has been
// rebuilt without it.
void PhysicsWorld::Detach(Collider& c) {
    Rigidbody* rb = c.rt.rigidbody;
    if (c.rt.object) {
        lib->RemoveObject(c.rt.object);
        delete c.rt.object;
        c.rt.object = nullptr;
        if (rb)
            std::erase(rb->rt.triggers, &c);
    } else if (rb && std::find(rb->rt.solids.begin(), rb->rt.solids.end(), &c) != rb->rt.solids.end()) {
        std::erase(rb->rt.solids, &c);
        RebuildBodyShape(*rb);
    }
    delete c.rt.shape;
    c.rt.shape = nullptr;
    c.rt.rigidbody = nullptr;
    c.rt.child = -1;
}

// Works out shape, mass, inertia and center of mass from the current solids, without moving the
// object's transform. Bullet keeps pairs and contacts made for the old shape, so a body in the
// world is taken out for the change and added back at the end.
void PhysicsWorld::RebuildBodyShape(Rigidbody& rb) {
    btRigidBody* body = rb.rt.body;
    if (!body || rb.rt.dying)
        return;
    // Must be read before comPosition and comRotation change. If the transform is at y = 5 and the
    // center of mass 1 above it, Bullet's body sits at 6; this recovers the 5, to which the new
    // center is applied below.
    btTransform pose = TransformPoseOf(*body, rb.rt.comPosition, rb.rt.comRotation);
    bool inWorld = body->isInWorld();
    if (inWorld)
        lib->RemoveBody(body);
    btCollisionShape* old = rb.rt.compound;
    rb.rt.compound = nullptr;

    float mass = rb.massValue;
    btCollisionShape* shape = &lib->empty;
    btVector3 inertia = btVector3(1, 1, 1) * (mass / 6.0f);
    btTransform com = btTransform::getIdentity();
    std::vector<Collider*>& solids = rb.rt.solids;
    // A lone solid needs no compound: its shape is used directly and the body's frame is laid onto
    // the collider's pose. ColliderAt and BoundsOf count on a null compound meaning this.
    if (solids.size() == 1) {
        Collider* c = solids.front();
        c->rt.child = -1;
        shape = c->rt.shape;
        com = Pose(c->rt.localPosition, c->rt.localRotation);
        shape->calculateLocalInertia(mass, inertia);
    } else if (solids.size() > 1) {
        auto* compound = new btCompoundShape(true, static_cast<int>(solids.size()));
        std::vector<btScalar> masses;
        float total = 0.0f;
        for (Collider* c : solids)
            total += Volume(c->rt.shape);
        for (std::size_t i = 0; i < solids.size(); ++i) {
            Collider* c = solids[i];
            c->rt.child = static_cast<int>(i);
            compound->addChildShape(Pose(c->rt.localPosition, c->rt.localRotation), c->rt.shape);
            // Mass is shared by bounding volume: mass 3 over volumes 8 and 4 gives 2 and 1.
            masses.push_back(mass * Volume(c->rt.shape) / total);
        }
        compound->calculatePrincipalAxisTransform(masses.data(), com, inertia);
        // The children were added in the transform's frame, but Bullet's body sits at the center
        // of mass along the principal axes, so each child is shifted into that frame. The bounds
        // are recalculated with the last child alone.
        btTransform toCom = com.inverse();
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            compound->updateChildTransform(i, toCom * compound->getChildTransform(i),
                                           i + 1 == compound->getNumChildShapes());
        rb.rt.compound = compound;
        shape = compound;
    }
    rb.rt.comPosition = FromBt(com.getOrigin());
    rb.rt.comRotation = FromBt(com.getRotation());
    body->setCollisionShape(shape);
    if (rb.kinematic)
        body->setMassProps(0.0f, btVector3(0, 0, 0));
    else
        body->setMassProps(mass, inertia);
    body->updateInertiaTensor();
    btTransform world = pose * com;
    body->setWorldTransform(world);
    body->setInterpolationWorldTransform(world);
    // Bullet holds one friction and one bounciness per body, so the first solid speaks for all of
    // them.
    if (!solids.empty()) {
        body->setFriction(solids.front()->material.friction);
        body->setRestitution(solids.front()->material.bounciness);
    }
    // Bullet sweeps a body when it moves further in a step than the threshold. A bounding radius
    // of 1 gives a threshold of 0.5 and a swept sphere of 0.4; a threshold of 0 turns sweeping
    // off.
    if (rb.detection != CollisionDetectionMode::Discrete && shape != &lib->empty) {
        btVector3 center;
        btScalar radius = 0;
        shape->getBoundingSphere(center, radius);
        body->setCcdMotionThreshold(radius * 0.5f);
        body->setCcdSweptSphereRadius(radius * 0.4f);
    } else {
        body->setCcdMotionThreshold(0.0f);
    }
    if (inWorld) {
        lib->world.addRigidBody(body);
        GravityChanged(rb);
    }
    // Deleted after the body has been given its new shape, as it pointed at this one until then.
    delete old;
}

void PhysicsWorld::PlaceOwnObject(Collider& c) {
    btCollisionObject* object = c.rt.object;
    if (!object)
        return;
    btTransform pose;
    // With a body the pose comes from Bullet's body, not from the transform, so a trigger stays
    // with the simulated pose.
    if (Rigidbody* rb = c.rt.rigidbody; rb && rb->rt.body)
        pose = TransformPoseOf(*rb->rt.body, rb->rt.comPosition, rb->rt.comRotation) *
               Pose(c.rt.localPosition, c.rt.localRotation);
    else
        pose = Pose(c.transform()->TransformPoint(c.rt.center), c.transform()->rotation());
    object->setWorldTransform(pose);
    // Before AddObject there is no broadphase entry to refresh.
    if (object->getBroadphaseHandle())
        lib->world.updateSingleAabb(object);
}

void PhysicsWorld::TeleportBody(Rigidbody& rb, const Vector3& position, const Quaternion& rotation) {
    btRigidBody* body = rb.rt.body;
    if (!body)
        return;
    // Both transforms are written because Bullet derives a kinematic body's velocity from their
    // difference; a jump would otherwise read as speed.
    btTransform world = Pose(position, rotation) * Pose(rb.rt.comPosition, rb.rt.comRotation);
    body->setWorldTransform(world);
    body->setInterpolationWorldTransform(world);
    if (!rb.kinematic)
        body->activate(true);
    lib->world.updateSingleAabb(body);
    rb.transform()->SetPositionAndRotation(position, rotation);
    for (Collider* c : rb.rt.triggers)
        PlaceOwnObject(*c);
    // Has to follow the write to the transform, or the next SyncTransforms would see that write as
    // a move from outside.
    Restamp(rb);
    rb.rt.pose.Restart(position, rotation);
}

void PhysicsWorld::KinematicChanged(Rigidbody& rb) {
    btRigidBody* body = rb.rt.body;
    if (!body)
        return;
    // Bullet picks a body's collision group from its flags when it is added, so the flags change
    // while it is out of the world.
    lib->RemoveBody(body);
    if (rb.kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // The plain setActivationState does not leave DISABLE_DEACTIVATION, so the state is
        // forced.
        body->forceActivationState(ACTIVE_TAG);
        body->setDeactivationTime(0.0f);
    }
    lib->world.addRigidBody(body);
    // Comes after the body is back in the world, because RebuildBodyShape calls GravityChanged
    // just for bodies it found there.
    MassChanged(rb);
}

void PhysicsWorld::MassChanged(Rigidbody& rb) {
    RebuildBodyShape(rb);
}

// ---- transform sync -----------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    // Bodies go first, since SyncCollider measures colliders against their body and places
    // triggers from its pose.
    for (Rigidbody* rb : bodies)
        SyncBody(*rb);
    for (std::size_t i = 0; i < colliders.size(); ++i)
        SyncCollider(*colliders[i]);
}

void PhysicsWorld::SyncBody(Rigidbody& rb) {
    Transform* t = rb.transform();
    std::uint64_t stamp = t->WorldChangeStamp();
    if (stamp == rb.rt.pose.syncedStamp || !rb.rt.body)
        return;
    // The colliders' own stamps are left alone here. SyncCollider may still visit them, finds
    // their pose relative to the body unchanged, and stops there.
    rb.rt.pose.syncedStamp = stamp;
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    btRigidBody* body = rb.rt.body;
    btTransform world = Pose(p, q) * Pose(rb.rt.comPosition, rb.rt.comRotation);
    body->setWorldTransform(world);
    body->setInterpolationWorldTransform(world);
    if (!rb.kinematic)
        body->activate(true);
    lib->world.updateSingleAabb(body);
    for (Collider* c : rb.rt.triggers)
        PlaceOwnObject(*c);
    rb.rt.pose.Restart(p, q);
}

void PhysicsWorld::Restamp(Rigidbody& rb) {
    // Marks the present transforms as known, for use after the world itself has written them.
    rb.rt.pose.syncedStamp = rb.transform()->WorldChangeStamp();
    for (Collider* c : rb.rt.solids)
        c->rt.syncedStamp = c->transform()->WorldChangeStamp();
    for (Collider* c : rb.rt.triggers)
        c->rt.syncedStamp = c->transform()->WorldChangeStamp();
}

void PhysicsWorld::RefreshReceivers(Collider& c) {
    PhysicsReceivers::Refresh<Collider, Rigidbody>(
        *c.gameObject(), c.rt.rigidbody ? c.rt.rigidbody->gameObject() : nullptr, c.rt.receiverKey, c.rt.receivers);
}

void PhysicsWorld::SyncCollider(Collider& c) {
    int layer = c.gameObject()->layer();
    // Pairs are filtered by layer when they form, so a new layer takes effect by adding the object
    // again. For a solid that means its whole body.
    if (layer != c.rt.layer) {
        c.rt.layer = layer;
        if (c.rt.object) {
            lib->RemoveObject(c.rt.object);
            AddObject(c.rt.object);
        } else if (c.rt.rigidbody) {
            ReaddBody(*c.rt.rigidbody);
        }
    }
    Transform* t = c.transform();
    std::uint64_t stamp = t->WorldChangeStamp();
    if (stamp == c.rt.syncedStamp)
        return;
    c.rt.syncedStamp = stamp;
    Rigidbody* rb = FindBodyFor(c);
    Vector3 scale = t->lossyScale();
    // Compares squared lengths, so the tolerance is a scale change of about 0.00001.
    if (rb != c.rt.rigidbody || (scale - c.rt.scale).sqrMagnitude() > 1e-10f) {
        // Another body, or another size: make it again; running contacts carry over.
        RebuildCollider(c, true);
        return;
    }
    if (!rb) {
        if (c.rt.object) {
            PlaceOwnObject(c);
            c.rt.object->activate(true);
        }
        return;
    }
    Vector3 localPosition;
    Quaternion localRotation;
    RelativePose(c, *rb, localPosition, localRotation);
    if ((localPosition - c.rt.localPosition).sqrMagnitude() < 1e-10f && localRotation == c.rt.localRotation)
        return;
    // Stored before either call, as both read them. A trigger just moves, but a shifted solid
    // changes the body's center of mass and inertia and needs the full rebuild.
    c.rt.localPosition = localPosition;
    c.rt.localRotation = localRotation;
    if (c.rt.object)
        PlaceOwnObject(c);
    else
        RebuildBodyShape(*rb);
}

} // namespace engine
