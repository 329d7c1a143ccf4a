/*
 * Builds, converts and blends rotations stored as quaternions. Most builders normalise their input
 * and fall back to identity when no direction is left. LookRotation makes an orthonormal basis and
 * hands it to FromBasis, or to FromToRotation when the up vector is of no use. RotateTowards
 * measures with Angle and then moves with SlerpUnclamped. Since q and -q are the same rotation,
 * the blends and Angle work with the sign that gives the shorter way.
 */
#include "engine/core/Quaternion.h"

#include "engine/core/Mathf.h"

#include <cassert>
#include <cmath>

namespace engine {

namespace {

Quaternion Scaled(const Quaternion& q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

Quaternion Sum(const Quaternion& a, const Quaternion& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

// The rotation whose matrix has the orthonormal columns right, up and forward.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    float m00 = right.x, m10 = right.y, m20 = right.z;
    float m01 = up.x, m11 = up.y, m21 = up.z;
    float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    // For a rotation the trace is 4 * w * w - 1. Each branch divides by four times a component
    // that is large enough, which keeps s away from 0. A half turn about y has the diagonal -1, 1,
    // -1 and trace -1, so the m11 branch is taken with s = 4 and y = 1.
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// Degrees wrapped into [0, 360), with -0 and values that round up to 360 mapped to 0.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input, so -90 becomes 270 here.
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    float result = static_cast<float>(wrapped);
    // Tested after the cast because the cast can round up: -1e-9 wraps to 359.999999999, which is
    // 360 as a float.
    if (result >= 360.0f || result == 0.0f) {
        result = 0.0f;
    }
    return result;
}

} // namespace

float& Quaternion::operator[](int index) {
    assert(index >= 0 && index < 4);
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        return w;
    }
}

float Quaternion::operator[](int index) const {
    // The cast only lets both overloads share one switch; nothing is written through it.
    return const_cast<Quaternion&>(*this)[index];
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float length = std::sqrt(Dot(q, q));
    // Epsilon is the smallest positive float, so this catches only a length of exactly 0,
    // including one whose squares underflowed.
    if (length < Mathf::Epsilon) {
        return identity();
    }
    return Scaled(q, 1.0f / length);
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    Vector3 unit = Vector3::Normalize(axis);
    if (unit == Vector3::zero()) {
        return identity();
    }
    // A quaternion holds the half angle: 90 degrees about y gives (0, 0.7071, 0, 0.7071).
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // The rightmost factor applies first: z, then x, then y. eulerAngles reads the angles back on
    // this assumption, so the two must change together.
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Entries of the rotation matrix R = Ry * Rx * Rz that the angles are read from.
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m20 = 2.0 * (qx * qz - qw * qy);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    double sinX = -m12;
    // Rounding can push the value just past 1, where asin would return NaN.
    sinX = sinX > 1.0 ? 1.0 : (sinX < -1.0 ? -1.0 : sinX);
    double ax = std::asin(sinX);
    double ay = 0.0;
    double az = 0.0;
    // The limit lies about 0.03 degrees short of straight up or down. Beyond it the four entries
    // used here shrink towards 0 and atan2 would return noise.
    if (std::fabs(sinX) < 0.9999999) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Gimbal lock: x is +-90 degrees and only y +- z is defined; put it all in y.
        ay = std::atan2(-m20, m00);
    }
    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(ax * kToDegrees), WrapDegrees(ay * kToDegrees), WrapDegrees(az * kToDegrees)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    float cosHalf = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(cosHalf) * Mathf::Rad2Deg;
    // Equals the length of (x, y, z) for a unit quaternion. Near 0 there is no axis to recover,
    // which happens for an angle near 0 and also near 360 (w near -1), so a fixed axis is
    // returned.
    float sinHalf = std::sqrt(1.0f - cosHalf * cosHalf);
    if (sinHalf < 1e-6f) {
        axis = Vector3::right();
        return;
    }
    axis = Vector3(q.x, q.y, q.z) / sinHalf;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    Vector3 z = Vector3::Normalize(forward);
    if (z == Vector3::zero()) {
        return identity();
    }
    Vector3 x = Vector3::Cross(upwards, z);
    // Happens when upwards is parallel to forward or zero. The direction is still met, but the
    // roll is whatever the shortest turn gives.
    if (x.sqrMagnitude() < 1e-12f) {
        return FromToRotation(Vector3::forward(), z);
    }
    x.Normalize();
    // Recomputing up makes the basis orthogonal, so upwards need not be perpendicular to forward.
    Vector3 y = Vector3::Cross(z, x);
    return FromBasis(x, y, z);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Vector3::Normalize(from);
    Vector3 b = Vector3::Normalize(to);
    if (a == Vector3::zero() || b == Vector3::zero()) {
        return identity();
    }
    float cosine = Vector3::Dot(a, b);
    if (cosine >= 1.0f - 1e-6f) {
        return identity();
    }
    // For opposite vectors the cross product and 1 + cosine both vanish, so a half turn about some
    // perpendicular axis is used. Crossing with right fails when a lies along x, hence the second
    // try with up.
    if (cosine <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(a, Vector3::right());
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(a, Vector3::up());
        }
        return AngleAxis(180.0f, axis);
    }
    Vector3 axis = Vector3::Cross(a, b);
    // The parts have lengths sin and 1 + cos of the angle, which is the ratio of sin to cos of
    // half the angle. At 90 degrees they are 1 and 1, normalised to 0.7071 each, with no
    // trigonometric call.
    return Normalize({axis.x, axis.y, axis.z, 1.0f + cosine});
}

Quaternion Quaternion::Inverse(const Quaternion& rotation) {
    float sqrLength = Dot(rotation, rotation);
    if (sqrLength < Mathf::Epsilon) {
        return identity();
    }
    // Dividing by the squared length makes this right for non-unit input too: (0, 0, 0, 2) gives w
    // = 2 / 4 = 0.5.
    return Scaled({-rotation.x, -rotation.y, -rotation.z, rotation.w}, 1.0f / sqrLength);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    Quaternion end = b;
    if (cosine < 0.0f) {
        end = Scaled(b, -1.0f);
        cosine = -cosine;
    }
    // Below about 1.8 degrees between the quaternions sinTheta nears 0, so a normalised linear
    // blend replaces the division.
    if (cosine > 0.9995f) {
        return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(end, t)));
    }
    float theta = std::acos(cosine);
    float sinTheta = std::sin(theta);
    float weightA = std::sin((1.0f - t) * theta) / sinTheta;
    float weightB = std::sin(t * theta) / sinTheta;
    return Normalize(Sum(Scaled(a, weightA), Scaled(end, weightB)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = Dot(a, b) < 0.0f ? Scaled(b, -1.0f) : b;
    return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(end, t)));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Avoids dividing by zero and lands exactly on the target.
    if (angle == 0.0f) {
        return to;
    }
    // The cap at 1 prevents overshoot: 90 degrees apart with a step of 30 gives t = 1/3. A
    // negative step gives a negative t and turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // Abs keeps the result within 0 to 180 degrees, and Min keeps rounding from taking acos out of
    // its domain.
    float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    if (cosine > 1.0f - kEpsilon) {
        return 0.0f;
    }
    return std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

// Multiplies by the rotation matrix written out in place. The quaternion must be of unit length,
// as it is not normalised here.
Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
    float x = rotation.x * 2.0f;
    float y = rotation.y * 2.0f;
    float z = rotation.z * 2.0f;
    float xx = rotation.x * x;
    float yy = rotation.y * y;
    float zz = rotation.z * z;
    float xy = rotation.x * y;
    float xz = rotation.x * z;
    float yz = rotation.y * z;
    float wx = rotation.w * x;
    float wy = rotation.w * y;
    float wz = rotation.w * z;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

} // namespace engine
