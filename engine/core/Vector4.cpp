/*
 * Holds the Vector4 operations that need Mathf, a branch or a loop-free guard; the simple
 * arithmetic is inline in the header. Degenerate input gets a defined answer here, such as zero or
 * the target, instead of a division by zero.
 */
#include "engine/core/Vector4.h"

#include "engine/core/Mathf.h"

#include <cassert>

namespace engine {

float& Vector4::operator[](int index) {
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

float Vector4::operator[](int index) const {
    // Reuses the mutable overload; the cast is harmless since the element is only read.
    return const_cast<Vector4&>(*this)[index];
}

Vector4 Vector4::normalized() const {
    float length = magnitude();
    if (length > kEpsilon) {
        return *this / length;
    }
    return zero();
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    // The zero-distance test also protects the division below when maxDistanceDelta is negative.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    // From x = 0 to x = 10, a delta of 3 gives 3, 12 gives 10, and -3 moves away to -3.
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    float sqrLength = Dot(b, b);
    // Projecting onto a nearly zero b has no direction, so it yields zero.
    if (sqrLength < Mathf::Epsilon) {
        return zero();
    }
    return b * (Dot(a, b) / sqrLength);
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

} // namespace engine
