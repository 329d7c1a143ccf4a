#include "engine/render/FontMetrics.h"

#include <algorithm>

namespace engine {
namespace {

FontMetrics::Measurer& Installed() {
    static FontMetrics::Measurer measurer;
    return measurer;
}

} // namespace

Vector2 FontMetrics::Measure(const std::string& text, float fontSize, FontStyle style) {
    if (const auto& measurer = Installed())
        return measurer(text, fontSize, style);
    return Estimate(text, fontSize);
}

void FontMetrics::SetMeasurer(Measurer measurer) {
    Installed() = std::move(measurer);
}

Vector2 FontMetrics::Estimate(const std::string& text, float fontSize) {
    int lines = 1;
    int longest = 0;
    int current = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        if ((c & 0xC0) == 0x80)
            continue; // UTF-8 continuation byte: same character
        longest = std::max(longest, ++current);
    }
    return {static_cast<float>(longest) * CHARACTER_WIDTH * fontSize, static_cast<float>(lines) * LineHeight(fontSize)};
}

} // namespace engine
