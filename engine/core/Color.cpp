/*
 * Channel access, blending and HSV conversion for Color. Both HSV directions divide the hue circle
 * into six sectors of 1/6 each, numbered from red.
 */
#include "engine/core/Color.h"

#include "engine/core/Mathf.h"

#include <cassert>

namespace engine {

float& Color::operator[](int index) {
    assert(index >= 0 && index < 4);
    switch (index) {
    case 0:
        return r;
    case 1:
        return g;
    case 2:
        return b;
    default:
        // Index 3, and any other index when asserts are compiled out.
        return a;
    }
}

float Color::operator[](int index) const {
    return const_cast<Color&>(*this)[index];
}

float Color::maxColorComponent() const {
    return Mathf::Max({r, g, b});
}

Color Color::Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    if (s == 0.0f) {
        return {v, v, v, 1.0f};
    }
    if (v == 0.0f) {
        return black();
    }
    // The whole part picks the sector, the fraction t the place within it. For h 0.25, s 1, v 1:
    // scaledHue 1.5, sector 1, t 0.5, low 0, falling 0.5, giving (0.5, 1, 0).
    float scaledHue = h * 6.0f;
    int sector = Mathf::FloorToInt(scaledHue);
    float t = scaledHue - static_cast<float>(sector);
    float low = v * (1.0f - s);
    float falling = v * (1.0f - s * t);
    float rising = v * (1.0f - s * (1.0f - t));
    Color result;
    switch (sector) {
    // A hue just below 0 wraps round: -0.05 floors to sector -1 with t 0.7, the same as 0.95 in
    // sector 5.
    case -1:
    case 5:
        result = {v, low, falling};
        break;
    case 0:
    // Hue 1 gives sector 6 with t 0, where rising equals low, the same as hue 0.
    case 6:
        result = {v, rising, low};
        break;
    case 1:
        result = {falling, v, low};
        break;
    case 2:
        result = {low, v, rising};
        break;
    case 3:
        result = {low, falling, v};
        break;
    case 4:
        result = {rising, low, v};
        break;
    default:
        result = {v, rising, low}; // hue outside [0, 1]: treat as red
        break;
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    float max = Mathf::Max({rgb.r, rgb.g, rgb.b});
    float min = Mathf::Min({rgb.r, rgb.g, rgb.b});
    float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue; returning here also avoids dividing by zero.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    if (max == rgb.r) {
        h = (rgb.g - rgb.b) / delta;
    } else if (max == rgb.g) {
        // The largest channel sets the base (0, 2 or 4), the other two the offset. (0.5, 1, 0)
        // gives 2 - 0.5 = 1.5, so h is 0.25.
        h = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        h = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h /= 6.0f;
    // Happens when red is largest and blue exceeds green: (1, 0, 0.5) gives about -0.083, which
    // becomes 0.917.
    if (h < 0.0f) {
        h += 1.0f;
    }
}

} // namespace engine
