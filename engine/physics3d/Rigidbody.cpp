/*
 * Keeps a body's settings and passes changes on to the Bullet body while one exists. OnEnable asks
 * PhysicsWorld to add the body, and OnDisable or the destructor asks it to remove it. A setting is
 * stored first and then, where needed, pushed to rt.body or announced to the world. Velocity and
 * pose getters read the live body and fall back on stored values or the transform. Bullet's body
 * frame sits at the centre of mass, so the pose getters convert through rt.comPosition and
 * rt.comRotation. Forces and torques need a live, non-kinematic body and are dropped otherwise.
 */
#include "engine/physics3d/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace engine {
namespace {
btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Drag as the common engines apply it, v *= 1 / (1 + dt * drag), in the
// library's per-second form v *= (1 - damping) ^ dt.
float DampingFor(float drag, float dt) {
    // Also keeps the division by dt below away from zero.
    if (drag <= 0.0f || dt <= 0.0f)
        return 0.0f;
    // Drag 1 at dt 0.02 gives 1 - 1.02^-50, about 0.628; over one step the library then scales
    // velocity by 0.372^0.02 = 1 / 1.02.
    return 1.0f - std::pow(1.0f + dt * drag, -1.0f / dt);
}
} // namespace

Rigidbody::Rigidbody() {
    SetReceivesFrameCallbacks(false);
}

// velocity() and angularVelocity() read the source's live body if it has one, so a copy starts
// with the current motion. rt is left at its defaults: the copy has no body until it is enabled.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other), massValue(other.massValue), linearDrag(other.linearDrag),
      angularDragValue(other.angularDragValue), gravityOn(other.gravityOn), kinematic(other.kinematic),
      maxSpin(other.maxSpin), interpolationMode(other.interpolationMode), detection(other.detection),
      constraintFlags(other.constraintFlags), storedVelocity(other.velocity()),
      storedAngularVelocity(other.angularVelocity()) {}

Rigidbody::~Rigidbody() {
    // Find may return null, so a world that no longer exists is skipped.
    if (rt.body)
        if (PhysicsWorld* world = PhysicsWorld::Find())
            world->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find())
        world->RemoveBody(*this);
}

void Rigidbody::SetMass(float value) {
    // Written as a negated test so that NaN is rejected too, along with zero and negative values.
    if (!(value > 0.0f)) {
        LogWarning(Str("Rigidbody on '", name(), "': mass must be positive, got ", value));
        value = 1e-4f;
    }
    massValue = value;
    if (rt.body)
        PhysicsWorld::Get().MassChanged(*this);
}

void Rigidbody::ResetInertiaTensor() {
    if (rt.body)
        PhysicsWorld::Get().MassChanged(*this);
}

// The damping factor depends on the step length, so it has to be set again when dt changes. The dt
// is remembered, even without a body, for the drag setters to reuse.
void Rigidbody::ApplyDamping(float dt) {
    rt.dampingDt = dt;
    if (rt.body)
        rt.body->setDamping(DampingFor(linearDrag, dt), DampingFor(angularDragValue, dt));
}

void Rigidbody::SetDrag(float value) {
    linearDrag = std::max(value, 0.0f);
    // Before any step length has been recorded, the fixed time step stands in.
    ApplyDamping(rt.dampingDt > 0.0f ? rt.dampingDt : Time::fixedDeltaTime());
}

void Rigidbody::SetAngularDrag(float value) {
    angularDragValue = std::max(value, 0.0f);
    ApplyDamping(rt.dampingDt > 0.0f ? rt.dampingDt : Time::fixedDeltaTime());
}

void Rigidbody::SetUseGravity(bool value) {
    gravityOn = value;
    if (rt.body)
        PhysicsWorld::Get().GravityChanged(*this);
}

void Rigidbody::SetIsKinematic(bool value) {
    // An unchanged value must not make the world redo the switch.
    if (kinematic == value)
        return;
    kinematic = value;
    if (rt.body)
        PhysicsWorld::Get().KinematicChanged(*this);
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    if (value < 0.0f)
        return;
    maxSpin = value;
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation value) {
    interpolationMode = value;
    rt.pose.Hold();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode value) {
    detection = value;
    if (rt.body)
        PhysicsWorld::Get().MassChanged(*this);
}

// Bullet multiplies motion by a factor per axis: 0 locks it, 1 leaves it free. FreezePositionY
// alone gives a linear factor of (1, 0, 1).
void Rigidbody::ApplyFactors() {
    if (!rt.body)
        return;
    auto axis = [this](RigidbodyConstraints flag) { return HasConstraint(constraintFlags, flag) ? 0.0f : 1.0f; };
    rt.body->setLinearFactor(btVector3(axis(RigidbodyConstraints::FreezePositionX),
                                       axis(RigidbodyConstraints::FreezePositionY),
                                       axis(RigidbodyConstraints::FreezePositionZ)));
    rt.body->setAngularFactor(btVector3(axis(RigidbodyConstraints::FreezeRotationX),
                                        axis(RigidbodyConstraints::FreezeRotationY),
                                        axis(RigidbodyConstraints::FreezeRotationZ)));
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraintFlags = value;
    ApplyFactors();
}

void Rigidbody::SetFreezeRotation(bool value) {
    // Clears the three rotation bits first, so position locks survive either way: FreezeAll (126)
    // with false becomes 14, which is FreezePosition.
    int flags = static_cast<int>(constraintFlags) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation);
    if (value)
        flags |= static_cast<int>(RigidbodyConstraints::FreezeRotation);
    SetConstraints(static_cast<RigidbodyConstraints>(flags));
}

Vector3 Rigidbody::velocity() const {
    return rt.body ? FromBt(rt.body->getLinearVelocity()) : storedVelocity;
}

void Rigidbody::SetVelocity(const Vector3& value) {
    // Stored even without a body, so that velocity() returns it until one exists. A kinematic
    // body's own velocity is not touched here.
    storedVelocity = value;
    if (!rt.body || kinematic)
        return;
    rt.body->setLinearVelocity(ToBt(value));
    // A sleeping body is not integrated, so without waking it the new velocity would have no
    // effect yet.
    rt.body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return rt.body ? FromBt(rt.body->getAngularVelocity()) : storedAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    storedAngularVelocity = value;
    if (!rt.body || kinematic)
        return;
    rt.body->setAngularVelocity(ToBt(value));
    rt.body->activate(true);
}

Vector3 Rigidbody::position() const {
    if (!rt.body)
        return transform()->position();
    // The body's pose is the transform's pose times the centre-of-mass offset, so the inverse
    // offset goes on the right. An unrotated body at (5, 3, 0) with offset (0, 1, 0) gives a
    // transform position of (5, 2, 0).
    btTransform pose = rt.body->getWorldTransform() *
                       btTransform(btQuaternion(rt.comRotation.x, rt.comRotation.y, rt.comRotation.z, rt.comRotation.w),
                                   ToBt(rt.comPosition))
                           .inverse();
    return FromBt(pose.getOrigin());
}

Quaternion Rigidbody::rotation() const {
    if (!rt.body)
        return transform()->rotation();
    btQuaternion q = rt.body->getWorldTransform().getRotation() *
                     btQuaternion(rt.comRotation.x, rt.comRotation.y, rt.comRotation.z, rt.comRotation.w).inverse();
    return {q.x(), q.y(), q.z(), q.w()};
}

void Rigidbody::SetPosition(const Vector3& value) {
    // A teleport sets the whole pose, so the current rotation is passed along unchanged.
    if (rt.body)
        PhysicsWorld::Get().TeleportBody(*this, value, rotation());
    else
        transform()->SetPosition(value);
}

void Rigidbody::SetRotation(const Quaternion& value) {
    if (rt.body)
        PhysicsWorld::Get().TeleportBody(*this, position(), value);
    else
        transform()->SetRotation(value);
}

Vector3 Rigidbody::centerOfMass() const {
    return rt.comPosition;
}

Vector3 Rigidbody::worldCenterOfMass() const {
    return rt.body ? FromBt(rt.body->getWorldTransform().getOrigin()) : transform()->position();
}

// Only records the request; the pose stays as it is until the world handles it. Position and
// rotation have separate flags, so either can be requested alone.
void Rigidbody::MovePosition(const Vector3& target) {
    rt.hasMove = true;
    rt.moveTarget = target;
}

void Rigidbody::MoveRotation(const Quaternion& target) {
    rt.hasTurn = true;
    // A rotation has to be a unit quaternion; other lengths would distort the turn.
    rt.turnTarget = target.normalized();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!rt.body || kinematic)
        return;
    btVector3 f = ToBt(force);
    switch (mode) {
    case ForceMode::Force:
        rt.body->applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Bullet divides by mass, so multiplying first cancels it. With mass 2, an Impulse of 10
        // adds 5 to the velocity, while a VelocityChange of 10 becomes an impulse of 20 and adds
        // 10.
        rt.body->applyCentralForce(f * massValue);
        break;
    case ForceMode::Impulse:
        rt.body->applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        rt.body->applyCentralImpulse(f * massValue);
        break;
    }
    rt.body->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    if (!rt.body || kinematic)
        return;
    btVector3 f = ToBt(force);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange)
        f *= massValue;
    // Bullet takes the point as an offset from the centre of mass in world axes. The torque is arm
    // x force: a force (0, 10, 0) at arm (1, 0, 0) turns the body with (0, 0, 10).
    btVector3 arm = ToBt(worldPoint) - rt.body->getWorldTransform().getOrigin();
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        rt.body->applyForce(f, arm);
    else
        rt.body->applyImpulse(f, arm);
    rt.body->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!rt.body || kinematic)
        return;
    btVector3 t = ToBt(torque);
    switch (mode) {
    case ForceMode::Force:
        rt.body->applyTorque(t);
        break;
    case ForceMode::Impulse:
        rt.body->applyTorqueImpulse(t);
        break;
    case ForceMode::Acceleration:
        // Changes the spin directly, so inertia plays no part: a torque of 10 with a 0.02 step
        // adds 0.2 rad/s. setAngularVelocity does not apply the angular factor, so it is
        // multiplied in here to keep frozen axes still.
        rt.body->setAngularVelocity(rt.body->getAngularVelocity() +
                                    t * rt.body->getAngularFactor() * Time::fixedDeltaTime());
        break;
    case ForceMode::VelocityChange:
        rt.body->setAngularVelocity(rt.body->getAngularVelocity() + t * rt.body->getAngularFactor());
        break;
    }
    rt.body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    // Without a body the answer is true; a kinematic body never counts as asleep.
    return !rt.body || (!kinematic && !rt.body->isActive());
}

void Rigidbody::WakeUp() {
    if (rt.body && !kinematic)
        rt.body->activate(true);
}

void Rigidbody::Sleep() {
    if (!rt.body || kinematic)
        return;
    rt.body->setActivationState(ISLAND_SLEEPING);
    // Cleared so that the old motion does not resume when the body wakes.
    rt.body->setLinearVelocity(btVector3(0, 0, 0));
    rt.body->setAngularVelocity(btVector3(0, 0, 0));
}

} // namespace engine
