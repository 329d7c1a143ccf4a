#pragma once
// The direction a built face looks to, and the width, height and normal
// directions of a face looking that way.
#include "engine/core/Vector3.h"

#include <array>

namespace vashk {

enum class EMeshCreationAxis { Up = 0, Down = 1, Forward = 2, Back = 3, Right = 4, Left = 5 };

class vashkMeshCreationUtility {
public:
    static engine::Vector3 GetMeshCreationAxisVector(EMeshCreationAxis axis);
    // [width W, height H, normal N]; an out-of-range axis gives the Up set.
    static std::array<engine::Vector3, 3> GetMeshCreationAxisVectors(EMeshCreationAxis axis);
};

} // namespace vashk
