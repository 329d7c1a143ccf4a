/*
 * Holds a 2D body's settings and motion and mirrors them onto a Box2D body while one exists.
 * Enabling asks the world to add the body, disabling to remove it. Setters store their value and
 * forward it when rt.body is set; the velocity and pose getters prefer the live body over the
 * stored values or the transform. MovePosition and MoveRotation only record a request for the next
 * step. Angles are degrees here and radians in Box2D, so they are converted at the border.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2DWorld.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {
namespace {
b2Vec2 ToB2(const Vector2& v) {
    return {v.x, v.y};
}
Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Without tilt about x or y the angle comes straight from z and w, with no Euler extraction. It is
// then wrapped to the shortest turn from 0, so 270 comes out as -90.
float ZAngle(const Quaternion& q) {
    float degrees = (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f) ? 2.0f * std::atan2(q.z, q.w) * Mathf::Rad2Deg
                                                                       : q.eulerAngles().z;
    return Mathf::DeltaAngle(0.0f, degrees);
}
} // namespace

Rigidbody2D::Rigidbody2D() {
    SetReceivesFrameCallbacks(false);
}

// The velocities go through the getters, so a copy of a live body starts with its current motion
// rather than the values last set. rt keeps its defaults, leaving the copy without a library body
// until it is enabled.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Behaviour(other), type(other.type), simulatedFlag(other.simulatedFlag), massValue(other.massValue),
      gravity(other.gravity), linearDrag(other.linearDrag), angularDragValue(other.angularDragValue),
      interpolationMode(other.interpolationMode), detection(other.detection), constraintFlags(other.constraintFlags),
      storedVelocity(other.velocity()), storedAngularVelocity(other.angularVelocity()) {}

Rigidbody2D::~Rigidbody2D() {
    if (rt.body)
        if (Physics2DWorld* world = Physics2DWorld::Find())
            world->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    Physics2DWorld::Get().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (Physics2DWorld* world = Physics2DWorld::Find())
        world->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    if (type == value)
        return;
    type = value;
    if (!rt.body)
        return;
    rt.body->SetType(value == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                     : value == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                           : b2_staticBody);
    // SetType recomputes the mass from the shapes, so the component's own mass has to be put back.
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool value) {
    if (simulatedFlag == value)
        return;
    simulatedFlag = value;
    if (rt.body)
        Physics2DWorld::Get().BodySimulationChanged(*this);
}

void Rigidbody2D::SetMass(float value) {
    // Written as a negation so that NaN is caught too; value <= 0 would let it through.
    if (!(value > 0.0f)) {
        LogWarning(Str("Rigidbody2D on '", name(), "': mass must be positive, got ", value));
        value = 1e-4f;
    }
    massValue = value;
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    b2Body* body = rt.body;
    if (!body || body->GetType() != b2_dynamicBody)
        return;
    // Shapes give the centre and the spread of the inertia; the mass is ours.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    float centerSq = b2Dot(data.center, data.center);
    float inertiaAtCenter = data.I - data.mass * centerSq;
    float scaled = data.mass > 0.0f && inertiaAtCenter > 0.0f ? inertiaAtCenter * (massValue / data.mass) : 0.0f;
    data.mass = massValue;
    // With no shapes or with fixed rotation there is no central inertia; passing zero makes Box2D
    // keep the body from turning under torque.
    data.I = scaled > 1e-9f ? scaled + massValue * centerSq : 0.0f;
    body->SetMassData(&data);
}

void Rigidbody2D::SetGravityScale(float value) {
    gravity = value;
    if (rt.body) {
        rt.body->SetGravityScale(value);
        // A sleeping body is not integrated, so it must wake to feel the new gravity.
        rt.body->SetAwake(true);
    }
}

void Rigidbody2D::SetDrag(float value) {
    linearDrag = std::max(value, 0.0f);
    if (rt.body)
        rt.body->SetLinearDamping(linearDrag);
}

void Rigidbody2D::SetAngularDrag(float value) {
    angularDragValue = std::max(value, 0.0f);
    if (rt.body)
        rt.body->SetAngularDamping(angularDragValue);
}

void Rigidbody2D::SetInterpolation(RigidbodyInterpolation2D value) {
    interpolationMode = value;
    rt.pose.Hold();
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D value) {
    detection = value;
    if (rt.body)
        rt.body->SetBullet(value == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D value) {
    constraintFlags = value;
    if (!rt.body)
        return;
    // This also resets the mass data, hence ApplyMass afterwards. The position flags are only
    // stored here.
    rt.body->SetFixedRotation(freezeRotation());
    ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    // Clears the rotation bit and keeps the position bits: FreezeAll (7) becomes 3 when value is
    // false.
    int flags = static_cast<int>(constraintFlags) & ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    if (value)
        flags |= static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    SetConstraints(static_cast<RigidbodyConstraints2D>(flags));
}

Vector2 Rigidbody2D::velocity() const {
    return rt.body ? FromB2(rt.body->GetLinearVelocity()) : storedVelocity;
}

void Rigidbody2D::SetVelocity(const Vector2& value) {
    storedVelocity = value;
    if (!rt.body)
        return;
    rt.body->SetLinearVelocity(ToB2(value));
    // Setting zero leaves a sleeping body asleep.
    if (value.x != 0.0f || value.y != 0.0f)
        rt.body->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
    return rt.body ? rt.body->GetAngularVelocity() * Mathf::Rad2Deg : storedAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    storedAngularVelocity = degreesPerSecond;
    if (!rt.body)
        return;
    rt.body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
    if (degreesPerSecond != 0.0f)
        rt.body->SetAwake(true);
}

Vector2 Rigidbody2D::position() const {
    if (rt.body)
        return FromB2(rt.body->GetPosition());
    Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(const Vector2& value) {
    // The current angle is passed along so that only the position changes. Without a body the
    // transform is written directly and keeps its z.
    if (rt.body)
        Physics2DWorld::Get().TeleportBody(*this, value, rotation());
    else
        transform()->SetPosition(Vector3(value.x, value.y, transform()->position().z));
}

// The live angle is not wrapped: after one and a half turns it can read 540, while the transform's
// stays within half a turn of zero.
float Rigidbody2D::rotation() const {
    if (rt.body)
        return rt.body->GetAngle() * Mathf::Rad2Deg;
    return ZAngle(transform()->rotation());
}

void Rigidbody2D::SetRotation(float degrees) {
    if (rt.body)
        Physics2DWorld::Get().TeleportBody(*this, position(), degrees);
    else
        transform()->SetRotation(Quaternion::AngleAxis(degrees, Vector3::forward()));
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    return rt.body ? FromB2(rt.body->GetWorldCenter()) : position();
}

void Rigidbody2D::MovePosition(const Vector2& target) {
    rt.hasMove = true;
    rt.moveTarget = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    rt.hasTurn = true;
    rt.turnTarget = degrees;
}

// Measures from a pending turn target if there is one, else from the current angle, and takes the
// shorter way: from 350 to a target of 10 the difference is 20, so the request is 370.
void Rigidbody2D::MoveRotation(const Quaternion& target) {
    float current = rt.hasTurn ? rt.turnTarget : rotation();
    MoveRotation(current + Mathf::DeltaAngle(current, ZAngle(target)));
}

// Without a library body the push is dropped, not kept for later. A force acts over the next step,
// an impulse changes the velocity at once, and both wake the body.
void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (!rt.body)
        return;
    if (mode == ForceMode2D::Impulse)
        rt.body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        rt.body->ApplyForceToCenter(ToB2(force), true);
}

// A push off the centre of mass also turns the body.
void Rigidbody2D::AddForceAtPosition(const Vector2& force, const Vector2& worldPoint, ForceMode2D mode) {
    if (!rt.body)
        return;
    if (mode == ForceMode2D::Impulse)
        rt.body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else
        rt.body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!rt.body)
        return;
    if (mode == ForceMode2D::Impulse)
        rt.body->ApplyAngularImpulse(torque, true);
    else
        rt.body->ApplyTorque(torque, true);
}

// False without a library body, so IsSleeping is then true.
bool Rigidbody2D::IsAwake() const {
    return rt.body && rt.body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (rt.body)
        rt.body->SetAwake(true);
}

// Box2D also clears the velocities and pending forces of a body put to sleep.
void Rigidbody2D::Sleep() {
    if (rt.body)
        rt.body->SetAwake(false);
}

} // namespace engine
