/*
 * Implements the float helpers: list minimum and maximum, interpolation, angles in degrees,
 * damping, rounding, powers of two and gradient noise. The functions keep no state; SmoothDamp
 * leaves its velocity with the caller. Several build on others here: the angle functions rest on
 * DeltaAngle, which rests on Repeat, and ClosestPowerOfTwo rests on NextPowerOfTwo.
 */
#include "engine/core/Mathf.h"

#include <cmath>

namespace engine {

namespace {

// An empty list gives zero. Starting from the first element rather than zero keeps all-positive
// lists right. Comparisons with NaN are false, so a NaN in first place stays the result and a
// later one is skipped.
template <class T> T ListMin(std::initializer_list<T> values) {
    if (values.size() == 0) {
        return T{};
    }
    T best = *values.begin();
    for (T value : values) {
        best = value < best ? value : best;
    }
    return best;
}

template <class T> T ListMax(std::initializer_list<T> values) {
    if (values.size() == 0) {
        return T{};
    }
    T best = *values.begin();
    for (T value : values) {
        best = value > best ? value : best;
    }
    return best;
}

// Ken Perlin's reference permutation.
constexpr unsigned char kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps any cell number into the table, negative ones too: -1 reads entry 255. The noise
// therefore repeats every 256 cells.
int Hash(int i) {
    return kPermutation[i & 255];
}

float Fade(float t) {
    // 6t^5 - 15t^4 + 10t^3 runs from 0 to 1 with zero slope at both ends, so neighbouring noise
    // cells join without a visible crease.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Dot product of (x, y) with one of eight unit-ish gradients picked by the hash.
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

} // namespace

float Mathf::Min(std::initializer_list<float> values) {
    return ListMin(values);
}
float Mathf::Max(std::initializer_list<float> values) {
    return ListMax(values);
}
int Mathf::Min(std::initializer_list<int> values) {
    return ListMin(values);
}
int Mathf::Max(std::initializer_list<int> values) {
    return ListMax(values);
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. Reversed ends work: from 20 to 10, the value 15 gives -5 /
    // -10 = 0.5.
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t) {
    // Takes the shorter way round and does not wrap the result: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::DeltaAngle(float current, float target) {
    // Repeat brings the difference into one turn, and anything above 180 becomes the shorter
    // negative turn. From 350 to 10, -340 becomes 20; from 10 to 350, 340 becomes -20. Exactly 180
    // stays positive.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself stops the value from stepping past it. A negative maxDelta moves
    // away from the target.
    if (Abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // Aims at current + delta, not target, to go the short way: from 350 towards 10 by 5, it heads
    // for 370 and returns 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // 3t^2 - 2t^3 eases in and out: t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Moves like a critically damped spring. The caller must keep currentVelocity between calls and
// pass it back, as each step continues from it.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps the division below defined for a zero or negative smoothTime.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A polynomial approximation of exp(-x).
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance still to cover is what limits the speed; the target is then moved to
    // match, and the real one is kept for the overshoot test.
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step started below the target and ended above it, or started at or above it
    // and ended at or below it. The value then settles on the target with zero velocity.
    bool overshot = (originalTarget - current > 0.0f) == (output > originalTarget);
    if (overshot) {
        output = originalTarget;
        currentVelocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

float Mathf::Repeat(float t, float length) {
    // Floor makes negative input wrap upwards: -1 with length 3 gives -1 + 3 = 2. The clamp
    // catches rounding that would land just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One full cycle is twice the length: with length 3, an input of 5 gives 3 - |5 - 3| = 1.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude. The fixed floor matters near zero: without it
    // 0 and 0 would compare 0 < 0 and count as different.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Floor(float f) {
    return std::floor(f);
}
float Mathf::Ceil(float f) {
    return std::ceil(f);
}

float Mathf::Round(float f) {
    float nearest = std::round(f); // halves away from zero
    if (std::fabs(f - std::trunc(f)) == 0.5f) {
        // Exact halves go to the even neighbour: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 *
        // round(1.75) = 4.
        nearest = 2.0f * std::round(f * 0.5f);
    }
    return nearest;
}

int Mathf::FloorToInt(float f) {
    // Floor comes before the cast because the cast alone drops the fraction: -1.5 gives -2, not
    // -1. The result must fit in an int.
    return static_cast<int>(std::floor(f));
}
int Mathf::CeilToInt(float f) {
    return static_cast<int>(std::ceil(f));
}
int Mathf::RoundToInt(float f) {
    return static_cast<int>(Round(f));
}

float Mathf::Sqrt(float f) {
    return std::sqrt(f);
}
float Mathf::Pow(float f, float p) {
    return std::pow(f, p);
}
float Mathf::Exp(float power) {
    return std::exp(power);
}
float Mathf::Log(float f) {
    return std::log(f);
}
float Mathf::Log(float f, float p) {
    return std::log(f) / std::log(p);
}
float Mathf::Log10(float f) {
    return std::log10(f);
}
float Mathf::Sin(float radians) {
    return std::sin(radians);
}
float Mathf::Cos(float radians) {
    return std::cos(radians);
}
float Mathf::Tan(float radians) {
    return std::tan(radians);
}
float Mathf::Asin(float f) {
    return std::asin(f);
}
float Mathf::Acos(float f) {
    return std::acos(f);
}
float Mathf::Atan(float f) {
    return std::atan(f);
}
float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}

bool Mathf::IsPowerOfTwo(int value) {
    // A power of two has a single bit, which value - 1 clears: 8 & 7 is 0, but 6 & 5 is 4.
    return value > 0 && (value & (value - 1)) == 0;
}

int Mathf::NextPowerOfTwo(int value) {
    // Subtracting first lets an exact power return itself. The shifts copy the top bit into every
    // lower one: 5 becomes 4, then 7, and the final + 1 gives 8. Zero wraps round and returns 0.
    unsigned int v = static_cast<unsigned int>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    int next = NextPowerOfTwo(value);
    int previous = next >> 1;
    // A tie goes up: 5 gives 4, but 6, equally far from 4 and 8, gives 8.
    return value - previous < next - value ? previous : next;
}

float Mathf::PerlinNoise(float x, float y) {
    float floorX = std::floor(x);
    float floorY = std::floor(y);
    int cellX = static_cast<int>(floorX);
    int cellY = static_cast<int>(floorY);
    float fx = x - floorX;
    float fy = y - floorY;
    float u = Fade(fx);
    float v = Fade(fy);
    // Hashing the column and adding the row before hashing again gives each corner its own
    // gradient choice. Adjacent cells compute the same hash for a shared corner, which keeps the
    // noise continuous.
    int a = Hash(cellX) + cellY;
    int b = Hash(cellX + 1) + cellY;
    float n00 = Gradient(Hash(a), fx, fy);
    float n10 = Gradient(Hash(b), fx - 1.0f, fy);
    float n01 = Gradient(Hash(a + 1), fx, fy - 1.0f);
    float n11 = Gradient(Hash(b + 1), fx - 1.0f, fy - 1.0f);
    float noise = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    // Maps noise around 0 to the range 0 to 1. At whole-number coordinates the corner's offset is
    // zero, so the result there is exactly 0.5.
    return Clamp01(0.5f + 0.5f * noise);
}

} // namespace engine
