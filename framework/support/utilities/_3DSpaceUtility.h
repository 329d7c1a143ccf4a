/*
 * Reads or replaces one component of a 3D vector by index or enum; the enum overloads cast and
 * forward to the index versions.
 */
#pragma once
// Axis access on 3D vectors. The setter returns the changed copy.
#include "engine/core/Vector3.h"

namespace UniUtilities {

// The values double as the indices tested below.
enum class E3DSpaceAxis { X = 0, Y = 1, Z = 2 };

class _3DSpaceUtility {
public:
    // Must match the number of E3DSpaceAxis entries.
    static constexpr int mc_i3DSpaceAxisCount = 3;

    static float GetAxisValue(const engine::Vector3& v, int axis) {
        return axis == 0 ? v.x : axis == 1 ? v.y : axis == 2 ? v.z : 0.0f;
    }
    static float GetAxisValue(const engine::Vector3& v, E3DSpaceAxis axis) {
        return GetAxisValue(v, static_cast<int>(axis));
    }
    // Works on its own copy; an index outside 0 to 2 returns the vector unchanged.
    static engine::Vector3 SetAxisValue(engine::Vector3 v, int axis, float value) {
        if (axis == 0)
            v.x = value;
        else if (axis == 1)
            v.y = value;
        else if (axis == 2)
            v.z = value;
        return v;
    }
    static engine::Vector3 SetAxisValue(engine::Vector3 v, E3DSpaceAxis axis, float value) {
        return SetAxisValue(v, static_cast<int>(axis), value);
    }
};

} // namespace UniUtilities
