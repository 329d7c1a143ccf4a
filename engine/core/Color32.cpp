#include "engine/core/Color32.h"

#include "engine/core/Mathf.h"

#include <cassert>

namespace engine {

namespace {

// Round half to even as Mathf::Round does, without its calls: adding 2^23
// leaves no fraction bits, so the float add itself rounds (to nearest, ties
// to even) and the subtraction is exact. Valid for the clamped 0..255.
std::uint8_t ToByte(float channel) {
    constexpr float SHIFT = 8388608.0f;
    const float scaled = Mathf::Clamp01(channel) * 255.0f;
    return static_cast<std::uint8_t>(static_cast<int>((scaled + SHIFT) - SHIFT));
}

std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    float value = static_cast<float>(a) + static_cast<float>(b - a) * t;
    return static_cast<std::uint8_t>(static_cast<int>(value) & 0xff);
}

} // namespace

Color32::Color32(const Color& color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

Color32::operator Color() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::uint8_t& Color32::operator[](int index) {
    assert(index >= 0 && index < 4);
    switch (index) {
    case 0:
        return r;
    case 1:
        return g;
    case 2:
        return b;
    default:
        return a;
    }
}

std::uint8_t Color32::operator[](int index) const {
    return const_cast<Color32&>(*this)[index];
}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
    return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t)};
}

} // namespace engine
