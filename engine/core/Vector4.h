/*
 * Does four-component float arithmetic by value, with the short operations inline and the guarded
 * ones defined in the source file. Most operations return a new vector; Set, Normalize, Scale with
 * one argument and the compound operators change the object in place. The in-place forms go
 * through the value-returning ones, so each formula is written once.
 */
#pragma once
// A 4D vector of floats (x, y, z, w), as the common engines' Vector4: == compares with a squared-distance
// tolerance of 1e-10. Converts implicitly from Vector3 and Vector2 (missing parts 0) and to them (extra parts dropped).
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cmath>

namespace engine {

struct Vector4 {
    // Serves both as the shortest length normalized() will divide by and as the distance below
    // which == holds.
    static constexpr float kEpsilon = 1e-5f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}
    constexpr Vector4(float x, float y) : x(x), y(y), z(0.0f), w(0.0f) {}
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Drops w without dividing by it, so a homogeneous point must be divided by the caller first.
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Indices 0 to 3 map to x, y, z, w; other values fail the assert.
    float& operator[](int index);
    float operator[](int index) const;
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector in the same direction, or zero when the magnitude is below 1e-5.
    Vector4 normalized() const;
    void Normalize() { *this = normalized(); }
    // The full product is built before the assignment, so scaling a vector by itself squares each
    // component correctly.
    void Scale(const Vector4& scale) { *this = Scale(*this, scale); }

    static float Dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    // A t outside 0 to 1 extrapolates: from 0 to 10, t = 1.5 gives 15. Lerp clamps t first and
    // then calls this.
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static Vector4 Project(const Vector4& a, const Vector4& b);
    static Vector4 Scale(const Vector4& a, const Vector4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static Vector4 Min(const Vector4& a, const Vector4& b);
    static Vector4 Max(const Vector4& a, const Vector4& b);

    friend Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend Vector4 operator*(const Vector4& a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend Vector4 operator*(float d, const Vector4& a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    // The divisor is not checked; dividing by zero gives infinities or NaN by the usual float
    // rules.
    friend Vector4 operator/(const Vector4& a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    Vector4& operator+=(const Vector4& b) { return *this = *this + b; }
    Vector4& operator-=(const Vector4& b) { return *this = *this - b; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }
    // A difference of 0.000005 in x squares to 2.5e-11 and counts as equal; 0.00002 squares to
    // 4e-10 and does not. The tolerance is absolute, so near 1000, where adjacent floats are about
    // 0.00006 apart, components must match exactly. A NaN component makes the vectors unequal.
    friend bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    friend bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }
};

} // namespace engine
