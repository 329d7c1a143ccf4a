#pragma once
// Text measuring for layout. The desktop back end installs a measurer that
// asks the real font; without one (headless tests) every character is
// 0.55 x size wide and a line is LINE_HEIGHT x size tall. The measurer's
// answers are remembered (a font is shaped for every call), a bounded number
// of them, until the measurer changes.
#include "engine/core/Vector2.h"
#include "engine/render/FontStyle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class FontMetrics {
public:
    static constexpr float CHARACTER_WIDTH = 0.55f;
    static constexpr float LINE_HEIGHT = 1.2f;

    // Answers the pixel size of a text (UTF-8, '\n' breaks lines) at a font
    // size in pixels.
    using Measurer = std::function<Vector2(const std::string& text, float fontSize, FontStyle style)>;

    static Vector2 Measure(const std::string& text, float fontSize, FontStyle style = FontStyle::Normal);
    static float LineHeight(float fontSize) { return fontSize * LINE_HEIGHT; }
    // An empty function restores the estimate. Forgets the remembered
    // answers and moves the generation on.
    static void SetMeasurer(Measurer measurer);
    // Grows with every change of measurer: layouts made before are stale.
    static std::uint64_t Generation();
    static Vector2 Estimate(const std::string& text, float fontSize);
};

} // namespace engine
