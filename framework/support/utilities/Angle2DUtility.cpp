/*
 * Folds degrees into fixed ranges with fmod, and builds the signed turn between two angles or
 * vectors on that folding.
 */
#include "framework/support/utilities/Angle2DUtility.h"

#include <cmath>

namespace UniUtilities {

float Angle2DUtility::Angle(const engine::Vector2& v) {
    return std::atan2(v.y, v.x) * 57.29578f;
}

float Angle2DUtility::ExpressAngleBetween180AndMinus180(float a) {
    // Folds the magnitude and puts the sign back at the end: 270 gives -90 and -270 gives 90.
    float m = std::fmod(std::fabs(a), 360.0f);
    if (m > 180.0f)
        m -= 360.0f;
    return a >= 0.0f ? m : -m;
}

float Angle2DUtility::ExpressAngleBetween0AndMinus360(float a) {
    float m = std::fmod(a, 360.0f);
    // 90 becomes -270.
    if (m > 0.0f)
        m -= 360.0f;
    // Turns the -0 that fmod gives for -360 into plain 0.
    return m == 0.0f ? 0.0f : m;
}

float Angle2DUtility::DistanceBetweenAngleSigned(float from, float to) {
    float d = ExpressAngleBetween180AndMinus180(to) - ExpressAngleBetween180AndMinus180(from);
    // Both angles lie within 180 of zero, so one correction is enough: 170 to -170 gives -340,
    // then 20.
    if (d > 180.0f)
        d -= 360.0f;
    else if (d <= -180.0f)
        d += 360.0f;
    return d;
}

float Angle2DUtility::DistanceBetweenAngleSigned(const engine::Vector2& from, const engine::Vector2& to) {
    return DistanceBetweenAngleSigned(Angle(from), Angle(to));
}

} // namespace UniUtilities
