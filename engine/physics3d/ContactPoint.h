#pragma once
// One point of a 3D contact, seen from the receiving collider: the normal
// points from the other collider towards the receiver; separation is negative
// while the shapes overlap.
#include "engine/core/Vector3.h"

namespace engine {

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
};

} // namespace engine
