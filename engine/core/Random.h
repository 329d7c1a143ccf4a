#pragma once
// The one portable seeded generator (xoshiro128**, seeded through splitmix64; only integer and IEEE float
// arithmetic, so every platform draws the same numbers). Ranges: int ranges exclude the upper bound, an empty
// range returns min, and max < min mirrors to [max + 1, min]; float ranges include both ends.
//
// Design: an instance (`Random rng(seed)`) draws with Next* methods (rng.NextRange(0, 10), rng.NextValue());
// the static functions carry the names the game code calls (Random::InitState, Random::Range, Random::value(), ...)
// and forward to the shared instance Random::Global(), which starts as if InitState(0) had been called.
// Note: C++ also lets you write rng.Range(...), which is the static, global draw; on an instance use Next*.
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cstdint>

namespace engine {

class Random {
public:
    // The whole generator state; save and restore it to replay a sequence.
    struct State {
        std::uint32_t s[4] = {};
        friend bool operator==(const State& a, const State& b) = default;
    };

    explicit Random(int seed = 0) { Reseed(seed); }

    void Reseed(int seed);
    State GetState() const { return state; }
    void SetState(const State& value) { state = value; }

    // The raw 32-bit output.
    std::uint32_t NextUInt();
    // In [0, 1], both ends included (24-bit resolution).
    float NextValue();
    // In [min, max) for max > min; min for max == min; in [max + 1, min] for max < min.
    int NextRange(int min, int max);
    // In [min, max], both ends included (either order).
    float NextRange(float min, float max);
    // A point inside or on the unit circle / sphere, uniformly.
    Vector2 NextInsideUnitCircle();
    Vector3 NextInsideUnitSphere();
    // A point on the unit sphere, uniformly.
    Vector3 NextOnUnitSphere();
    // A uniformly distributed rotation.
    Quaternion NextRotation();
    // A colour from hue, saturation, value and alpha each drawn within its range.
    Color NextColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f, float saturationMax = 1.0f,
                       float valueMin = 0.0f, float valueMax = 1.0f, float alphaMin = 1.0f, float alphaMax = 1.0f);

    // The shared generator behind the static functions.
    static Random& Global();
    static void InitState(int seed) { Global().Reseed(seed); }
    static float value() { return Global().NextValue(); }
    static int Range(int min, int max) { return Global().NextRange(min, max); }
    static float Range(float min, float max) { return Global().NextRange(min, max); }
    static Vector2 insideUnitCircle() { return Global().NextInsideUnitCircle(); }
    static Vector3 insideUnitSphere() { return Global().NextInsideUnitSphere(); }
    static Vector3 onUnitSphere() { return Global().NextOnUnitSphere(); }
    static Quaternion rotation() { return Global().NextRotation(); }
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f) {
        return Global().NextColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, alphaMin,
                                     alphaMax);
    }

private:
    // Uniform in [0, span), span > 0, without modulo bias.
    std::uint32_t NextBelow(std::uint32_t span);
    // Uniform in [-1, 1].
    float NextSigned() { return NextValue() * 2.0f - 1.0f; }

    State state;
};

} // namespace engine
