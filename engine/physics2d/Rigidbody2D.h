#pragma once
// A 2D body: the colliders on its object and on child objects without a body
// of their own move with it. The library body exists while the component is
// enabled in an active object; settings made before that are kept and
// applied when it is made. Position is the transform's x and y, rotation its
// z angle in degrees, counter-clockwise.
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/physics/BodyPoseTrack.h"

#include <cstdint>
#include <vector>

class b2Body;

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class RigidbodyInterpolation2D { None, Interpolate, Extrapolate };
enum class CollisionDetectionMode2D { Discrete, Continuous };
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

class Rigidbody2D : public Behaviour {
public:
    Rigidbody2D();
    // Copies the settings and the velocities, not the library body.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type; }
    void SetBodyType(RigidbodyType2D value);
    bool isKinematic() const { return type == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool value) { SetBodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    // Whether the body takes part in the simulation at all (contacts, queries).
    bool simulated() const { return simulatedFlag; }
    void SetSimulated(bool value);

    float mass() const { return massValue; }
    void SetMass(float value);
    float gravityScale() const { return gravity; }
    void SetGravityScale(float value);
    float drag() const { return linearDrag; }
    void SetDrag(float value);
    float angularDrag() const { return angularDragValue; }
    void SetAngularDrag(float value);
    RigidbodyInterpolation2D interpolation() const { return interpolationMode; }
    void SetInterpolation(RigidbodyInterpolation2D value);
    CollisionDetectionMode2D collisionDetectionMode() const { return detection; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D value);
    RigidbodyConstraints2D constraints() const { return constraintFlags; }
    void SetConstraints(RigidbodyConstraints2D value);
    bool freezeRotation() const { return HasConstraint(constraintFlags, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool value);

    Vector2 velocity() const;
    void SetVelocity(const Vector2& value);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // The body's pose. Setting it moves body and transform at once (a teleport).
    Vector2 position() const;
    void SetPosition(const Vector2& value);
    float rotation() const;
    void SetRotation(float degrees);
    Vector2 worldCenterOfMass() const;

    // Moves the body to the target during the next step, with the velocity
    // that takes it there, so a kinematic body carries what rests on it. The
    // last request before a step wins.
    void MovePosition(const Vector2& target);
    void MoveRotation(float degrees);
    void MoveRotation(const Quaternion& target);

    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(const Vector2& force, const Vector2& worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DWorld;
    void ApplyMass();

    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    bool simulatedFlag = true;
    float massValue = 1.0f;
    float gravity = 1.0f;
    float linearDrag = 0.0f;
    float angularDragValue = 0.05f;
    RigidbodyInterpolation2D interpolationMode = RigidbodyInterpolation2D::None;
    CollisionDetectionMode2D detection = CollisionDetectionMode2D::Discrete;
    RigidbodyConstraints2D constraintFlags = RigidbodyConstraints2D::None;
    // Motion kept while there is no library body.
    Vector2 storedVelocity;
    float storedAngularVelocity = 0.0f;

    // Library state, never copied.
    struct Runtime {
        b2Body* body = nullptr;
        std::vector<Collider2D*> colliders;
        int slot = -1;
        bool hasMove = false;
        Vector2 moveTarget;
        bool hasTurn = false;
        float turnTarget = 0.0f; // degrees
        bool moving = false;
        Vector2 savedVelocity;
        float savedAngularVelocity = 0.0f;
        Vector2 frozenPosition;
        // Angles in degrees.
        BodyPoseTrack<Vector2, float> pose;
    } rt;
};

} // namespace engine
