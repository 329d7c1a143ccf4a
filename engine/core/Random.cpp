/*
 * Expands a seed into a four-word state and derives integers, floats, points, rotations and
 * colours from the resulting stream. NextUInt is the single step that advances the state;
 * NextValue and NextBelow shape its output for the other draws. A replay therefore depends on how
 * many draws were made and in what order, and the rejection loops consume a varying number.
 */
#include "engine/core/Random.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace engine {

namespace {

std::uint32_t RotateLeft(std::uint32_t x, int k) {
    // k must stay within 1 to 31: at 0 the right shift would be by 32, which is undefined for a
    // 32-bit value.
    return (x << k) | (x >> (32 - k));
}

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

void Random::Reseed(int seed) {
    // Going through uint32_t keeps a negative seed from sign-extending: -1 becomes
    // 0x00000000FFFFFFFF.
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    std::uint64_t first = SplitMix64(x);
    std::uint64_t second = SplitMix64(x);
    state.s[0] = static_cast<std::uint32_t>(first);
    state.s[1] = static_cast<std::uint32_t>(first >> 32);
    state.s[2] = static_cast<std::uint32_t>(second);
    state.s[3] = static_cast<std::uint32_t>(second >> 32);
    if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) {
        state.s[0] = 1; // xoshiro must not start from all zeros
    }
}

std::uint32_t Random::NextUInt() {
    std::uint32_t* s = state.s;
    std::uint32_t result = RotateLeft(s[1] * 5u, 7) * 9u;
    std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

float Random::NextValue() {
    constexpr float kLargest24Bit = 16777215.0f;
    // Dropping 8 bits leaves 0 to 16777215, all exact in a float, so the largest draw divides to
    // exactly 1.
    return static_cast<float>(NextUInt() >> 8) / kLargest24Bit;
}

std::uint32_t Random::NextBelow(std::uint32_t span) {
    // The high half of the 64-bit product is the result, already in [0, span); the low half tells
    // whether the draw must be rejected.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span. For span 10 it is 6, so low halves 0 to 5 are redrawn and each
        // result keeps equally many inputs. The threshold is below span, so the outer test skips
        // the division for most small spans.
        std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

int Random::NextRange(int min, int max) {
    if (max == min) {
        return min;
    }
    if (max > min) {
        // Widening first avoids int overflow; the full int range gives 4294967295, which still
        // fits.
        auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(static_cast<std::int64_t>(min) + NextBelow(span));
    }
    // Mirrored case: NextRange(5, 2) has span 3 and yields 3, 4 or 5.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
    return static_cast<int>(static_cast<std::int64_t>(max) + 1 + NextBelow(span));
}

float Random::NextRange(float min, float max) {
    float t = NextValue();
    float result = min * (1.0f - t) + max * t; // exact at both ends
    float low = Mathf::Min(min, max);
    float high = Mathf::Max(min, max);
    return Mathf::Clamp(result, low, high);
}

Vector2 Random::NextInsideUnitCircle() {
    while (true) {
        Vector2 point(NextSigned(), NextSigned());
        if (point.sqrMagnitude() <= 1.0f) {
            return point;
        }
    }
}

Vector3 Random::NextInsideUnitSphere() {
    while (true) {
        Vector3 point(NextSigned(), NextSigned(), NextSigned());
        if (point.sqrMagnitude() <= 1.0f) {
            return point;
        }
    }
}

Vector3 Random::NextOnUnitSphere() {
    while (true) {
        Vector3 point(NextSigned(), NextSigned(), NextSigned());
        float sqrLength = point.sqrMagnitude();
        // The lower bound rules out dividing by zero or magnifying the rounding of a tiny vector.
        if (sqrLength <= 1.0f && sqrLength > 1e-4f) {
            return point / std::sqrt(sqrLength);
        }
    }
}

Quaternion Random::NextRotation() {
    while (true) {
        Quaternion q(NextSigned(), NextSigned(), NextSigned(), NextSigned());
        float sqrLength = Quaternion::Dot(q, q);
        // Rejecting outside the 4D unit ball leaves no favoured direction, which makes the
        // rotations uniform; a cube's corners would be overweighted.
        if (sqrLength <= 1.0f && sqrLength > 1e-4f) {
            float scale = 1.0f / std::sqrt(sqrLength);
            return {q.x * scale, q.y * scale, q.z * scale, q.w * scale};
        }
    }
}

Color Random::NextColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                           float valueMax, float alphaMin, float alphaMax) {
    // Separate statements fix the draw order, and alpha uses a draw even when its range is a
    // single value.
    float h = Mathf::Lerp(hueMin, hueMax, NextValue());
    float s = Mathf::Lerp(saturationMin, saturationMax, NextValue());
    float v = Mathf::Lerp(valueMin, valueMax, NextValue());
    Color color = Color::HSVToRGB(h, s, v, true);
    color.a = Mathf::Lerp(alphaMin, alphaMax, NextValue());
    return color;
}

Random& Random::Global() {
    static Random shared(0);
    return shared;
}

} // namespace engine
