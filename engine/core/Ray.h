#pragma once
// A 3D half-line: an origin and a direction that is always normalised (on construction and on SetDirection).
#include "engine/core/Vector3.h"

namespace engine {

class Ray {
public:
    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction) : rayOrigin(origin), rayDirection(direction.normalized()) {}

    const Vector3& origin() const { return rayOrigin; }
    const Vector3& direction() const { return rayDirection; }
    void SetOrigin(const Vector3& value) { rayOrigin = value; }
    void SetDirection(const Vector3& value) { rayDirection = value.normalized(); }

    // origin + direction * distance.
    Vector3 GetPoint(float distance) const { return rayOrigin + rayDirection * distance; }

private:
    Vector3 rayOrigin;
    Vector3 rayDirection = Vector3::forward();
};

} // namespace engine
