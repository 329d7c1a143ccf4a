#pragma once
// Base of the 3D colliders. A collider joins the nearest enabled Rigidbody on
// its object or a parent; without one it is static and follows its transform
// when moved. The library shapes exist while the collider is enabled in an
// active object and are made fresh on every enable, so a copy made by
// Instantiate shares nothing with its original. Colliders take no frame
// callbacks.
#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics3d/PhysicMaterial.h"
#include "engine/physics3d/Shape3D.h"

#include <cstdint>

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;

class Collider : public Behaviour {
public:
    Collider();
    // Copies the settings only.
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool value);
    const PhysicMaterial& sharedMaterial() const { return material; }
    void SetSharedMaterial(const PhysicMaterial& value);

    // The body the collider moves with; null for a static collider or while disabled.
    Rigidbody* attachedRigidbody() const { return rt.rigidbody; }
    // World box around the shape; empty while disabled.
    Bounds bounds() const;
    // The point of the collider nearest to `position`; the position itself when inside.
    Vector3 ClosestPoint(const Vector3& position) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The solid in local space, center applied, scale not.
    virtual Shape3D Describe() const = 0;
    // Subclasses call this after a size edit.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    bool trigger = false;
    PhysicMaterial material;

    // Library state, never copied.
    struct Runtime {
        btCollisionShape* shape = nullptr;   // owned by the world
        btCollisionObject* object = nullptr; // own object: static colliders and triggers
        Rigidbody* rigidbody = nullptr;
        bool registered = false;
        int slot = -1;
        int layer = 0;
        int child = -1; // index in the body's compound shape
        std::uint64_t syncedStamp = 0;
        Vector3 scale{1, 1, 1};
        Vector3 center; // local, unscaled
        // Shape pose relative to the body's transform (center included).
        Vector3 localPosition;
        Quaternion localRotation;
        std::uint64_t receiverKey = 0;
        bool receivers = false;
    } rt;
};

} // namespace engine
