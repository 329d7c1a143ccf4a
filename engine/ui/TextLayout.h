#pragma once
// Turns a text with optional rich tags (<color=#rrggbb[aa]> or a colour
// name, <b>, <i>, <size=N> and their closing tags) into styled runs, and
// breaks the runs into lines at spaces to fit a width. Sizes are in the
// units of the font size; tags that are malformed or not closed in order
// show as written.
#include "engine/core/Color.h"
#include "engine/render/FontStyle.h"

#include <string>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    FontStyle style = FontStyle::Normal;
    float size = 14.0f;
};

struct PlacedRun {
    TextRun run;
    float x = 0.0f;
    float width = 0.0f;
};

struct TextLine {
    std::vector<PlacedRun> runs;
    float width = 0.0f;
    float height = 0.0f;
    std::string Plain() const;
};

class TextLayout {
public:
    static std::vector<TextRun> Parse(const std::string& text, bool richText, const Color& color, FontStyle style,
                                      float size);
    // `maxWidth` <= 0 breaks only at '\n'.
    static std::vector<TextLine> Break(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing);
    static float Width(const std::vector<TextLine>& lines);
    static float Height(const std::vector<TextLine>& lines);
    // Whether all runs share one colour, style and size.
    static bool Uniform(const std::vector<TextRun>& runs);
    // "#rrggbb", "#rrggbbaa" or a colour name; false when unreadable.
    static bool ParseColor(const std::string& text, Color& out);
};

} // namespace engine
