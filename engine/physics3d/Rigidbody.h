#pragma once
// A 3D body: the colliders on its object and on child objects without a body
// of their own move with it; its centre of mass is the centre of their
// shapes. The library body exists while the component is enabled in an active
// object; settings made before that are kept and applied when it is made.
// Angular values are in radians.
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BodyPoseTrack.h"

#include <cstdint>
#include <vector>

class btRigidBody;
class btCollisionShape;

namespace engine {

class Collider;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody : public Behaviour {
public:
    Rigidbody();
    // Copies the settings and the velocities, not the library body.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return massValue; }
    void SetMass(float value);
    float drag() const { return linearDrag; }
    void SetDrag(float value);
    float angularDrag() const { return angularDragValue; }
    void SetAngularDrag(float value);
    bool useGravity() const { return gravityOn; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return kinematic; }
    void SetIsKinematic(bool value);
    // A negative limit is ignored (the previous one stays).
    float maxAngularVelocity() const { return maxSpin; }
    void SetMaxAngularVelocity(float value);
    RigidbodyInterpolation interpolation() const { return interpolationMode; }
    void SetInterpolation(RigidbodyInterpolation value);
    CollisionDetectionMode collisionDetectionMode() const { return detection; }
    void SetCollisionDetectionMode(CollisionDetectionMode value);
    RigidbodyConstraints constraints() const { return constraintFlags; }
    void SetConstraints(RigidbodyConstraints value);
    bool freezeRotation() const { return HasConstraint(constraintFlags, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool value);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& value);

    // The pose of the body's transform. Setting it moves body and transform at once.
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    // Centre of mass in the transform's space, and in the world.
    Vector3 centerOfMass() const;
    Vector3 worldCenterOfMass() const;
    // Recomputes the inertia from the colliders.
    void ResetInertiaTensor();

    // A kinematic body moves to the target during the next step with the
    // velocity that takes it there, carrying what rests on it; a dynamic body
    // is placed there at the start of the step. The last request wins.
    void MovePosition(const Vector3& target);
    void MoveRotation(const Quaternion& target);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void ApplyDamping(float dt);
    void ApplyFactors();

    float massValue = 1.0f;
    float linearDrag = 0.0f;
    float angularDragValue = 0.05f;
    bool gravityOn = true;
    bool kinematic = false;
    float maxSpin = 7.0f;
    RigidbodyInterpolation interpolationMode = RigidbodyInterpolation::None;
    CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
    RigidbodyConstraints constraintFlags = RigidbodyConstraints::None;
    Vector3 storedVelocity;
    Vector3 storedAngularVelocity;

    // Library state, never copied.
    struct Runtime {
        btRigidBody* body = nullptr;
        btCollisionShape* compound = nullptr; // owned; null when one collider's shape is used directly
        std::vector<Collider*> solids;        // in compound child order
        std::vector<Collider*> triggers;      // own objects that follow the body
        int slot = -1;
        // Body frame (centre of mass) relative to the transform.
        Vector3 comPosition;
        Quaternion comRotation;
        bool hasMove = false;
        Vector3 moveTarget;
        bool hasTurn = false;
        Quaternion turnTarget;
        bool moved = false;
        Vector3 preVelocity;
        BodyPoseTrack<Vector3, Quaternion> pose;
        float dampingDt = 0.0f;
        bool dying = false;
    } rt;
};

} // namespace engine
