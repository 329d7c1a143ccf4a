#pragma once
// Scalar game maths in 32-bit float, named and behaving as the common engines' Mathf: angles in degrees,
// Sign(0) == 1, Round and RoundToInt round half to even, Epsilon is the smallest positive float.
// Integer overloads are templates so that mixed calls such as Clamp(x, 0, 1) with a float x pick the
// float version, as game scripts expect. No hidden globals: SmoothDamp takes deltaTime.
#include <concepts>
#include <initializer_list>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159274101257324f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Abs(float f) { return f < 0.0f ? -f : (f == 0.0f ? 0.0f : f); }
    template <std::integral T> static T Abs(T value) { return value < 0 ? -value : value; }
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    template <std::integral T> static T Min(T a, T b) { return a < b ? a : b; }
    template <std::integral T> static T Max(T a, T b) { return a > b ? a : b; }
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static float Max(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static int Max(std::initializer_list<int> values);

    static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
    template <std::integral T> static T Clamp(T value, T min, T max) {
        return value < min ? min : (value > max ? max : value);
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Lerp along the shortest way round the circle; t is clamped.
    static float LerpAngle(float a, float b, float t);
    // Shortest signed difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring towards target. Pass maxSpeed = Infinity for no limit.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    // t bounced between 0 and length.
    static float PingPong(float t, float length);
    static bool Approximately(float a, float b);

    static float Floor(float f);
    static float Ceil(float f);
    // Half to even: Round(2.5) == 2, Round(3.5) == 4, Round(-2.5) == -2.
    static float Round(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    static int RoundToInt(float f);

    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Exp(float power);
    static float Log(float f);
    static float Log(float f, float p);
    static float Log10(float f);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);

    // Zero and negative values are not powers of two.
    static bool IsPowerOfTwo(int value);
    // Smallest power of two >= value (NextPowerOfTwo(0) == 0, as the common engines).
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);

    // Deterministic 2D gradient noise in [0, 1] (improved Perlin noise on a fixed permutation).
    static float PerlinNoise(float x, float y);
};

} // namespace engine
