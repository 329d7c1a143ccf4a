/*
 * Converts between RGB and hue, saturation and brightness by splitting the hue circle into six
 * 60-degree sectors, and blends two colours in that form. Hue is stored as 0-1 but worked on in
 * degrees, so the functions scale by 360 on the way in and out.
 */
#include "games/snake/HSBColor.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Quarnish {

engine::Color HSBColor::ToColor(const HSBColor& hsb) {
    float r = hsb.b, g = hsb.b, bl = hsb.b;
    if (hsb.s != 0.0f) {
        const float max = hsb.b;
        const float d = hsb.b * hsb.s;
        const float min = hsb.b - d;
        const float h = hsb.h * 360.0f;
        // In each sector one channel is at max, one at min and the third slides between. Hue 90
        // with full saturation and brightness gives r = 30 / 60 = 0.5, g = 1, bl = 0.
        if (h < 60.0f) {
            r = max, g = min + d * h / 60.0f, bl = min;
        } else if (h < 120.0f) {
            r = min + d * (120.0f - h) / 60.0f, g = max, bl = min;
        } else if (h < 180.0f) {
            r = min, g = max, bl = min + d * (h - 120.0f) / 60.0f;
        } else if (h < 240.0f) {
            r = min, g = min + d * (240.0f - h) / 60.0f, bl = max;
        } else if (h < 300.0f) {
            r = min + d * (h - 240.0f) / 60.0f, g = min, bl = max;
        } else if (h <= 360.0f) {
            // 360 itself is accepted and gives the same red as 0; larger hues fall through to
            // black.
            r = max, g = min, bl = min + d * (360.0f - h) / 60.0f;
        } else {
            r = g = bl = 0.0f;
        }
    }
    return engine::Color(engine::Mathf::Clamp01(r), engine::Mathf::Clamp01(g), engine::Mathf::Clamp01(bl), hsb.a);
}

HSBColor HSBColor::FromColor(const engine::Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    // Black has no hue or saturation, and d / max below would divide by zero.
    if (max <= 0.0f)
        return HSBColor(0.0f, 0.0f, 0.0f, c.a);
    const float d = max - min;
    float h = 0.0f;
    if (d != 0.0f) {
        // For (0.5, 1, 0) green is max: 60 * (0 - 0.5) / 1 + 120 = 90.
        if (c.g == max)
            h = 60.0f * (c.b - c.r) / d + 120.0f;
        else if (c.b == max)
            h = 60.0f * (c.r - c.g) / d + 240.0f;
        else
            h = 60.0f * (c.g - c.b) / d + (c.b > c.g ? 360.0f : 0.0f);
        if (h < 0.0f)
            h += 360.0f;
    }
    return HSBColor(h / 360.0f, d / max, max, c.a);
}

HSBColor HSBColor::Lerp(const HSBColor& x, const HSBColor& y, float t) {
    t = engine::Mathf::Clamp01(t);
    float h = 0.0f, s = 0.0f;
    if (x.b == 0.0f) {
        h = y.h, s = y.s;
    } else if (y.b == 0.0f) {
        h = x.h, s = x.s;
    } else {
        s = x.s + (y.s - x.s) * t;
        if (x.s == 0.0f) {
            h = y.h;
        } else if (y.s == 0.0f) {
            h = x.h;
        } else {
            float from = x.h * 360.0f, to = y.h * 360.0f;
            float delta = to - from;
            // From 350 to 10 degrees delta is -340, which becomes 20, so halfway lands on 360 and
            // wraps to 0.
            if (delta > 180.0f)
                delta -= 360.0f;
            else if (delta < -180.0f)
                delta += 360.0f;
            float degrees = std::fmod(from + delta * t, 360.0f);
            // fmod keeps the sign: from 10 to 350 at t = 0.75 gives -5, stored as 355.
            if (degrees < 0.0f)
                degrees += 360.0f;
            h = degrees / 360.0f;
        }
    }
    return HSBColor(h, s, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t);
}

std::string HSBColor::ToString() const {
    return engine::Str("H:", h, " S:", s, " B:", b);
}

} // namespace Quarnish
