#pragma once
// One point of a 2D contact, seen from the receiving collider: the normal
// points from the other collider towards the receiver, separation is negative
// while the shapes overlap.
#include "engine/core/Vector2.h"

namespace engine {

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0.0f;
    // Velocity of the other body minus the receiver's, at the time of the report.
    Vector2 relativeVelocity;
};

} // namespace engine
