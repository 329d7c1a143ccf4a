#pragma once
// Between our types and Bullet's, for the 3D world's files: vectors,
// rotations, poses, and the collider or body behind a collision object.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

// What a collision object's user index says it stands for.
constexpr int OWN_OBJECT = 1;
constexpr int BODY_OBJECT = 2;

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform Pose(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

inline Collider* OwnCollider(const btCollisionObject* o) {
    return o && o->getUserIndex() == OWN_OBJECT ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}
inline Rigidbody* BodyOf(const btCollisionObject* o) {
    return o && o->getUserIndex() == BODY_OBJECT ? static_cast<Rigidbody*>(o->getUserPointer()) : nullptr;
}

// The transform pose a body stands for: its centre-of-mass frame undone.
inline btTransform TransformPoseOf(const btRigidBody& body, const Vector3& comPosition, const Quaternion& comRotation) {
    return body.getWorldTransform() * Pose(comPosition, comRotation).inverse();
}

} // namespace engine
