#pragma once
// A collider's solid in its own local space (center applied, transform scale
// not yet): what a collider type hands to the world.
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {

struct Shape3D {
    enum class Kind { Box, Sphere, Capsule, ConvexHull };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f}; // box: full size
    float radius = 0.5f;            // sphere, capsule
    float height = 2.0f;            // capsule: end to end
    int direction = 1;              // capsule axis: 0 x, 1 y, 2 z
    std::vector<Vector3> points;    // hull
};

} // namespace engine
