#pragma once
// A colour of four bytes (r, g, b, a). Converts implicitly to Color (channel / 255) and from Color
// (channel clamped to [0, 1], times 255, rounded half to even as the common engines do). == is exact.
#include "engine/core/Color.h"

#include <cstdint>

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    Color32(const Color& color);
    operator Color() const;

    std::uint8_t& operator[](int index);
    std::uint8_t operator[](int index) const;

    // t clamped to [0, 1]; channels interpolate as floats and truncate, as the common engines do.
    static Color32 Lerp(const Color32& a, const Color32& b, float t);
    static Color32 LerpUnclamped(const Color32& a, const Color32& b, float t);

    friend bool operator==(const Color32& x, const Color32& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend bool operator!=(const Color32& x, const Color32& y) { return !(x == y); }
};

} // namespace engine
