#pragma once
// Between our types and Box2D's, for the 2D world's files: vectors, body
// types, the collider behind a fixture, and a transform's 2D pose.
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

inline b2Vec2 ToB2(const Vector2& v) {
    return {v.x, v.y};
}

inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

inline b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}

inline Collider2D* ColliderOf(b2Fixture* fixture) {
    return fixture ? reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer) : nullptr;
}

// The 2D angle of a rotation, degrees in (-180, 180].
inline float AngleOf(const Quaternion& q) {
    float degrees = (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f) ? 2.0f * std::atan2(q.z, q.w) * Mathf::Rad2Deg
                                                                       : q.eulerAngles().z;
    return Mathf::DeltaAngle(0.0f, degrees);
}

inline void PoseOf(const Transform& t, b2Vec2& position, float& radians) {
    Vector3 p = t.position();
    position = {p.x, p.y};
    radians = AngleOf(t.rotation()) * Mathf::Deg2Rad;
}

// Keeps the transform's z and, when it is tilted, its x and y angles.
inline void WritePose(Transform& t, const Vector2& position, float degrees) {
    Quaternion current = t.rotation();
    float z = t.position().z;
    t.SetPosition(Vector3(position.x, position.y, z));
    Quaternion turned;
    if (std::fabs(current.x) < 1e-6f && std::fabs(current.y) < 1e-6f) {
        float half = degrees * Mathf::Deg2Rad * 0.5f;
        turned = Quaternion(0.0f, 0.0f, std::sin(half), std::cos(half));
    } else {
        Vector3 euler = current.eulerAngles();
        turned = Quaternion::Euler(euler.x, euler.y, degrees);
    }
    t.SetRotation(turned);
}

inline void WakeTouching(b2Body* body) {
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}

} // namespace engine
