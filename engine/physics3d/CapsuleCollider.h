/*
 * Adds capsule dimensions to the common collider base, which learns of changes through the setters
 * and reads the current values back through Describe.
 */
#pragma once
// A capsule `height` long end to end along `direction` (0 x, 1 y, 2 z).
#include "engine/physics3d/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider& other) = default;

    const Vector3& center() const { return centerValue; }
    void SetCenter(const Vector3& value);
    float radius() const { return radiusValue; }
    void SetRadius(float value);
    float height() const { return heightValue; }
    void SetHeight(float value);
    int direction() const { return directionValue; }
    void SetDirection(int value);

protected:
    Shape3D Describe() const override;

private:
    Vector3 centerValue;
    float radiusValue = 0.5f;
    // Includes both round ends: with a radius of 0.5 the straight part is 2 - 2 * 0.5 = 1 long.
    float heightValue = 2.0f;
    int directionValue = 1;
};

} // namespace engine
