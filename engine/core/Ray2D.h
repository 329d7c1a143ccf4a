#pragma once
// A 2D half-line: an origin and a direction that is always normalised (on construction and on SetDirection).
#include "engine/core/Vector2.h"

namespace engine {

class Ray2D {
public:
    Ray2D() = default;
    Ray2D(const Vector2& origin, const Vector2& direction) : rayOrigin(origin), rayDirection(direction.normalized()) {}

    const Vector2& origin() const { return rayOrigin; }
    const Vector2& direction() const { return rayDirection; }
    void SetOrigin(const Vector2& value) { rayOrigin = value; }
    void SetDirection(const Vector2& value) { rayDirection = value.normalized(); }

    // origin + direction * distance.
    Vector2 GetPoint(float distance) const { return rayOrigin + rayDirection * distance; }

private:
    Vector2 rayOrigin;
    Vector2 rayDirection = Vector2::right();
};

} // namespace engine
