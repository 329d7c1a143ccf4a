#pragma once
// Base of the 2D colliders. A collider joins the nearest enabled Rigidbody2D
// on its object or a parent; without one it is static and follows its
// transform when moved. The library shapes exist while the collider is
// enabled in an active object and are made fresh on every enable, so a copy
// made by Instantiate shares nothing with its original. Colliders take no
// frame callbacks.
#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Vector2.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/Shape2D.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

class Collider2D : public Behaviour {
public:
    Collider2D();
    // Copies the settings only.
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    const Vector2& offset() const { return offsetValue; }
    void SetOffset(const Vector2& value);
    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool value);
    const PhysicsMaterial2D& sharedMaterial() const { return material; }
    void SetSharedMaterial(const PhysicsMaterial2D& value);

    // The body the collider moves with; null for a static collider or while disabled.
    Rigidbody2D* attachedRigidbody() const { return rt.rigidbody; }
    // World box around the shape, with the transform's z and no depth; empty while disabled.
    Bounds bounds() const;
    bool OverlapPoint(const Vector2& point) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The outline in local space, offset applied, scale not.
    virtual void BuildShapes(std::vector<Shape2D>& out) const = 0;
    // Subclasses call this after a size or outline edit.
    void ShapeChanged();

private:
    friend class Physics2DWorld;

    Vector2 offsetValue;
    bool trigger = false;
    PhysicsMaterial2D material;

    // Library state, never copied.
    struct Runtime {
        b2Body* body = nullptr;
        bool ownsBody = false;
        std::vector<b2Fixture*> fixtures;
        Rigidbody2D* rigidbody = nullptr;
        bool registered = false;
        int slot = -1;
        int triggerSlot = -1;
        int layer = 0;
        std::uint64_t syncedStamp = 0;
        // Local-to-body mapping the fixtures were built with (2x2 then translation).
        float mapping[6] = {1, 0, 0, 1, 0, 0};
        std::uint64_t receiverKey = 0;
        bool receivers = false;
    } rt;
};

} // namespace engine
