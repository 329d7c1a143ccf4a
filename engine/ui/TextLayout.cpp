/*
 * Parse turns tagged text into styled runs by keeping a stack of open tags, and Break places those
 * runs on lines word by word, measuring them with FontMetrics. Newlines stay inside the run text
 * until Break consumes them, so one run may spread over several lines. Width and Height then read
 * the sizes Break stored in each line. Nothing is kept between calls, so a change of text, style
 * or width means calling again with the new values.
 */
#include "engine/ui/TextLayout.h"

#include "engine/core/Mathf.h"
#include "engine/render/FontMetrics.h"

#include <cstdlib>

namespace engine {
namespace {

// Adds bold without losing italic: Normal becomes Bold, Italic becomes BoldAndItalic. This lets
// nested tags combine.
FontStyle WithBold(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic ? FontStyle::BoldAndItalic : FontStyle::Bold;
}
FontStyle WithItalic(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic ? FontStyle::BoldAndItalic : FontStyle::Italic;
}

// Gives -1 for a character that is no hex digit, which ParseColor checks before combining two
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// An open tag together with the complete style in force inside it, so closing the tag is just a
// pop back to the entry below.
struct Style {
    std::string tag;
    Color color;
    FontStyle style;
    float size;
};

float Measure(const std::string& text, const TextRun& run) {
    return text.empty() ? 0.0f : FontMetrics::Measure(text, run.size, run.style).x;
}

} // namespace

// Writes `out` only on success. Names must match exactly, including case.
bool TextLayout::ParseColor(const std::string& raw, Color& out) {
    std::string text = raw;
    // The size check keeps a lone quote character from counting as both the opening and the
    // closing one.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    if (!text.empty() && text[0] == '#') {
        // Six or eight digits after '#'. The even count also keeps text[i + 1] in range below.
        if (text.size() != 7 && text.size() != 9)
            return false;
        // Alpha stays 1 when only six digits are given.
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
            int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
            if (hi < 0 || lo < 0)
                return false;
            // For example "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
            channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = Color(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }
    static const struct {
        const char* name;
        Color color;
    } NAMES[] = {{"white", Color::white()},
                 {"black", Color::black()},
                 {"red", Color::red()},
                 {"green", Color::green()},
                 {"blue", Color::blue()},
                 {"yellow", Color::yellow()},
                 {"cyan", Color::cyan()},
                 {"magenta", Color::magenta()},
                 {"grey", Color::gray()},
                 {"gray", Color::gray()},
                 {"orange", Color(1.0f, 0.647f, 0.0f)}};
    for (const auto& entry : NAMES)
        if (text == entry.name) {
            out = entry.color;
            return true;
        }
    return false;
}

std::vector<TextRun> TextLayout::Parse(const std::string& text, bool richText, const Color& color, FontStyle style,
                                       float size) {
    std::vector<TextRun> runs;
    // The bottom entry is the base style. Closing tags pop only while the stack holds more than
    // one entry, so back() stays valid.
    std::vector<Style> stack{{"", color, style, size}};
    std::string pending;
    // Takes the style from the top of the stack, so it must run before a push or pop. Text whose
    // style equals the previous run's joins that run.
    auto flush = [&] {
        if (pending.empty())
            return;
        const Style& top = stack.back();
        if (!runs.empty() && runs.back().color == top.color && runs.back().style == top.style &&
            runs.back().size == top.size)
            runs.back().text += pending;
        else
            runs.push_back({pending, top.color, top.style, top.size});
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        // With rich text off, or with no '>' after the '<', the character is plain text.
        std::size_t close = richText && text[i] == '<' ? text.find('>', i) : std::string::npos;
        if (close == std::string::npos) {
            pending += text[i++];
            continue;
        }
        std::string tag = text.substr(i + 1, close - i - 1);
        Style next = stack.back();
        bool understood = false;
        if (!tag.empty() && tag[0] == '/') {
            std::string name = tag.substr(1);
            // Only the innermost open tag can be closed. Any other closing tag falls through with
            // `understood` false and is shown.
            if (stack.size() > 1 && stack.back().tag == name) {
                flush();
                stack.pop_back();
                i = close + 1;
                continue;
            }
        } else if (tag == "b") {
            next.style = WithBold(next.style);
            understood = true;
        } else if (tag == "i") {
            next.style = WithItalic(next.style);
            understood = true;
        } else if (tag.rfind("color=", 0) == 0) {
            understood = ParseColor(tag.substr(6), next.color);
            // Reduced to the bare name so that the closing tag, which carries no value, matches.
            tag = "color";
        } else if (tag.rfind("size=", 0) == 0) {
            std::string number = tag.substr(5);
            char* end = nullptr;
            float value = std::strtof(number.c_str(), &end);
            // The whole value must be a number above zero: "12px" stops at 'p' and is refused, as
            // is "0".
            understood = !number.empty() && end && *end == '\0' && value > 0.0f;
            next.size = value;
            tag = "size";
        }
        // Only the '<' is taken as text and scanning goes on right after it, so a good tag that
        // starts before the same '>' is still found.
        if (!understood) {
            pending += text[i++];
            continue;
        }
        flush();
        next.tag = tag;
        stack.push_back(next);
        i = close + 1;
    }
    flush();
    return runs;
}

// Comparing with the first run is enough. No runs, or a single one, count as uniform.
bool TextLayout::Uniform(const std::vector<TextRun>& runs) {
    for (std::size_t i = 1; i < runs.size(); ++i)
        if (!(runs[i].color == runs[0].color) || runs[i].style != runs[0].style || runs[i].size != runs[0].size)
            return false;
    return true;
}

std::string TextLine::Plain() const {
    std::string text;
    for (const PlacedRun& placed : runs)
        text += placed.run.text;
    return text;
}

// Returns at least one line, even without runs. Example with characters 10 wide and maxWidth 50:
// "abc " ends at 40, and "de" would reach 60, so a new line starts and the first is trimmed to 30.
// There "de " ends at 30 and "fg" reaches exactly 50, which fits. The result is "abc" and "de fg".
std::vector<TextLine> TextLayout::Break(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing) {
    std::vector<TextLine> lines(1);
    // The largest font size on the current line, which sets its height. Starting from a run's size
    // gives an empty line a height too.
    float lineMax = runs.empty() ? 0.0f : runs.front().size;
    // Drops runs made only of spaces from the end, then shortens the last one left. A line of
    // nothing but spaces ends up with width 0 but keeps its height.
    auto finishLine = [&] {
        TextLine& line = lines.back();
        // Trailing spaces take no room at a break.
        while (!line.runs.empty()) {
            PlacedRun& last = line.runs.back();
            std::size_t keep = last.run.text.find_last_not_of(' ');
            if (keep == std::string::npos) {
                line.runs.pop_back();
                continue;
            }
            if (keep + 1 < last.run.text.size()) {
                last.run.text.resize(keep + 1);
                last.width = Measure(last.run.text, last.run);
            }
            break;
        }
        line.width = line.runs.empty() ? 0.0f : line.runs.back().x + line.runs.back().width;
        line.height = FontMetrics::LineHeight(lineMax) * lineSpacing;
    };
    // Appends to the last placed run when the style matches and measures the joined text afresh,
    // rather than adding up the widths of the pieces. A different style starts a new run at the
    // current line end.
    auto place = [&](const std::string& piece, const TextRun& style) {
        TextLine& line = lines.back();
        float x = line.runs.empty() ? 0.0f : line.runs.back().x + line.runs.back().width;
        if (!line.runs.empty() && line.runs.back().run.color == style.color &&
            line.runs.back().run.style == style.style && line.runs.back().run.size == style.size) {
            PlacedRun& last = line.runs.back();
            last.run.text += piece;
            last.width = Measure(last.run.text, last.run);
        } else {
            TextRun run = style;
            run.text = piece;
            line.runs.push_back({run, x, Measure(piece, run)});
        }
        lineMax = Mathf::Max(lineMax, style.size);
    };
    auto lineEnd = [&] {
        const TextLine& line = lines.back();
        return line.runs.empty() ? 0.0f : line.runs.back().x + line.runs.back().width;
    };
    for (const TextRun& run : runs) {
        std::size_t i = 0;
        while (i < run.text.size()) {
            if (run.text[i] == '\n') {
                // Ends the line even when it is empty, so "a\n\nb" gives three lines.
                finishLine();
                lines.emplace_back();
                lineMax = run.size;
                ++i;
                continue;
            }
            // A word with the spaces after it.
            std::size_t end = i;
            while (end < run.text.size() && run.text[end] != ' ' && run.text[end] != '\n')
                ++end;
            std::size_t wordEnd = end;
            while (end < run.text.size() && run.text[end] == ' ')
                ++end;
            // The fit test leaves out the spaces after the word, since finishLine removes them if
            // the line ends there.
            std::string word = run.text.substr(i, wordEnd - i);
            // An empty line takes any word, so one wider than maxWidth overflows instead of
            // causing endless breaks. The small tolerance keeps rounding from pushing out a word
            // that fits exactly.
            if (maxWidth > 0.0f && !lines.back().runs.empty() && !word.empty() &&
                lineEnd() + Measure(word, run) > maxWidth + 0.001f) {
                // Only break where the line so far ends in a space.
                const std::string& last = lines.back().runs.back().run.text;
                // A word whose second half has another style therefore stays in one piece, even
                // past maxWidth.
                if (!last.empty() && last.back() == ' ') {
                    finishLine();
                    lines.emplace_back();
                    lineMax = run.size;
                }
            }
            place(run.text.substr(i, end - i), run);
            i = end;
        }
    }
    // The last line has no break after it, so its trimming, width and height are settled here.
    finishLine();
    return lines;
}

float TextLayout::Width(const std::vector<TextLine>& lines) {
    float width = 0.0f;
    for (const TextLine& line : lines)
        width = Mathf::Max(width, line.width);
    return width;
}

// Each line's height already includes the line spacing, so the plain sum is the block's height.
float TextLayout::Height(const std::vector<TextLine>& lines) {
    float height = 0.0f;
    for (const TextLine& line : lines)
        height += line.height;
    return height;
}

} // namespace engine
