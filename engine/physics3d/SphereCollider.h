#pragma once
// A sphere of `radius` around `center`; the radius scales with the largest
// axis of the transform's scale.
#include "engine/physics3d/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider& other) = default;

    const Vector3& center() const { return centerValue; }
    void SetCenter(const Vector3& value);
    float radius() const { return radiusValue; }
    void SetRadius(float value);

protected:
    Shape3D Describe() const override;

private:
    Vector3 centerValue;
    float radiusValue = 0.5f;
};

} // namespace engine
