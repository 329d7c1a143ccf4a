/*
 * Adds box dimensions to the common collider base: the setters store a value and announce the
 * change, and Describe passes both on as a Shape3D. The default is a unit cube.
 */
#pragma once
// A box of `size` around `center`.
#include "engine/physics3d/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;

    const Vector3& center() const { return centerValue; }
    void SetCenter(const Vector3& value);
    const Vector3& size() const { return sizeValue; }
    void SetSize(const Vector3& value);

protected:
    Shape3D Describe() const override;

private:
    Vector3 centerValue;
    Vector3 sizeValue{1.0f, 1.0f, 1.0f};
};

} // namespace engine
