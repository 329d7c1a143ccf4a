#pragma once
// 2D angles in degrees.
#include "engine/core/Vector2.h"

namespace UniUtilities {

class Angle2DUtility {
public:
    static float Angle(const engine::Vector2& v);
    // In [-180, 180]; 180 stays 180 and -180 stays -180.
    static float ExpressAngleBetween180AndMinus180(float a);
    // In (-360, 0].
    static float ExpressAngleBetween0AndMinus360(float a);
    // The signed turn from one angle to the other, in (-180, 180].
    static float DistanceBetweenAngleSigned(float from, float to);
    static float DistanceBetweenAngleSigned(const engine::Vector2& from, const engine::Vector2& to);
};

} // namespace UniUtilities
