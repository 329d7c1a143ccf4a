/*
 * Implements the 3D vector operations, including projection and angles signed about an axis.
 * Lengths too small to divide by are caught first and give a zero vector or angle, so normalizing
 * or projecting does not produce NaN from a zero vector.
 */
#include "engine/core/Vector3.h"

#include "engine/core/Mathf.h"

namespace engine {

// The range is checked by assert alone; with NDEBUG defined, any index other than 0 or 1 reads z.
float& Vector3::operator[](int index) {
    assert(index >= 0 && index < 3);
    return index == 0 ? x : (index == 1 ? y : z);
}

float Vector3::operator[](int index) const {
    assert(index >= 0 && index < 3);
    return index == 0 ? x : (index == 1 ? y : z);
}

Vector3 Vector3::Normalize(const Vector3& value) {
    float length = value.magnitude();
    if (length > kEpsilon) {
        return value / length;
    }
    return zero();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Compares squared lengths, so the root is taken only when a partial step is needed: from 0
// towards 10 on x with a step of 3 gives 3.
Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

// Only shortens: length 10 with a limit of 4 is scaled to 4, while a shorter vector comes back
// unchanged.
Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    float sqrLength = vector.sqrMagnitude();
    if (sqrLength > maxLength * maxLength) {
        return vector / std::sqrt(sqrLength) * maxLength;
    }
    return vector;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0f;
    }
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

// The angle itself is unsigned; the sign tells whether the turn's cross product points along the
// axis or against it.
float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return Angle(from, to) * sign;
}

// Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2, 0,
// 0) is 6 / 4 = 1.5 times it, so (3, 0, 0).
Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < Mathf::Epsilon) {
        return zero();
    }
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

// Removes the part along the normal, leaving (0, 4, 0) in that example; a zero normal returns the
// vector unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

// Call once per step with the same currentVelocity variable, which is both read and rewritten.
Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The lower bound keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // The spring pulls towards this nearer point when the distance was cut, while the overshoot
    // test below still uses the real target.
    Vector3 clampedTarget = current - change;
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    bool overshot = Dot(target - current, output - target) > 0.0f;
    if (overshot) {
        output = target;
        // Without this the leftover speed would carry the next call past the target.
        currentVelocity = zero();
    }
    return output;
}

} // namespace engine
