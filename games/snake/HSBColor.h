#pragma once
// A colour as hue, saturation and brightness (all 0-1, hue a full turn), the
// form the block colour ramp is written in.
#include "engine/core/Color.h"

#include <string>

namespace Quarnish {

struct HSBColor {
    float h = 0.0f;
    float s = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    HSBColor() = default;
    HSBColor(float h, float s, float b, float a) : h(h), s(s), b(b), a(a) {}
    HSBColor(float h, float s, float b) : HSBColor(h, s, b, 1.0f) {}
    explicit HSBColor(const engine::Color& color) : HSBColor(FromColor(color)) {}

    static HSBColor FromColor(const engine::Color& color);
    static engine::Color ToColor(const HSBColor& hsb);
    engine::Color ToColor() const { return ToColor(*this); }
    // Hue the shorter way round; a black or grey end takes the other's hue.
    static HSBColor Lerp(const HSBColor& x, const HSBColor& y, float t);

    std::string ToString() const;
};

} // namespace Quarnish
