/*
 * Turns tagged text into measured lines, then into placed items. Lay swaps drawable sprite tags
 * for a one-character mark, lets TextLayout::Parse split the result into styled runs, cuts those
 * into tokens and feeds them in order to a LineBuilder. Sprite numbers travel beside the text in
 * their own list and are matched to the marks by order. Positions from Lay are relative to their
 * own line; Arrange turns them into box positions, while Size and Plain just read the lines.
 */
#include "engine/lib/RichTextLayout.h"

#include "engine/lib/SpriteAsset.h"
#include "engine/render/FontMetrics.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// Stands for a sprite while the style tags are parsed.
constexpr char MARK = '\x1f';
// Keeps std::stoi within int: the largest number read is 999999. A tag with seven digits stays in
// the text as written.
constexpr std::size_t MAX_DIGITS = 6;

// Replaces the sprite tags the asset can draw by MARK, collecting their
// numbers in order; any other tag stays as written.
std::string MarkSprites(const std::string& text, const SpriteAsset* asset, std::vector<int>& ids) {
    static const std::string OPEN = "<sprite=";
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == MARK) { // never let the input forge a sprite
            ++i;
            continue;
        }
        if (text.compare(i, OPEN.size(), OPEN) == 0) {
            const std::size_t close = text.find('>', i);
            const std::size_t start = i + OPEN.size();
            // `close > start` refuses an empty number and the digit test refuses signs and spaces,
            // so <sprite=> and <sprite=-1> stay text.
            if (close != std::string::npos && close > start && close - start <= MAX_DIGITS &&
                std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start),
                            text.begin() + static_cast<std::ptrdiff_t>(close),
                            [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
                const int id = std::stoi(text.substr(start, close - start));
                if (asset && asset->Get(id)) {
                    out += MARK;
                    ids.push_back(id);
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

struct Token {
    enum Kind { Word, Sprite, Newline } kind = Word;
    std::string text; // a word with the spaces after it
    int sprite = -1;
    // Points into the run list given to Tokens, so that list must outlive the tokens; Lay holds it
    // until the lines are done.
    const TextRun* run = nullptr;
};

// A token never spans two runs, so a word whose style changes midway becomes two tokens;
// LineBuilder then keeps them on one line.
std::vector<Token> Tokens(const std::vector<TextRun>& runs, const std::vector<int>& ids) {
    std::vector<Token> tokens;
    std::size_t nextSprite = 0;
    for (const TextRun& run : runs) {
        const std::string& s = run.text;
        std::size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                tokens.push_back({Token::Newline, {}, -1, &run});
                ++i;
            } else if (s[i] == MARK) {
                tokens.push_back({Token::Sprite, {}, ids[nextSprite++], &run});
                ++i;
            } else {
                // "to be" gives "to " and "be". Spaces at the start of a run make a token of their
                // own, so `i` moves forward on every pass.
                std::size_t end = i;
                while (end < s.size() && s[end] != ' ' && s[end] != '\n' && s[end] != MARK)
                    ++end;
                while (end < s.size() && s[end] == ' ')
                    ++end;
                tokens.push_back({Token::Word, s.substr(i, end - i), -1, &run});
                i = end;
            }
        }
    }
    return tokens;
}

float TextWidth(const std::string& text, const TextRun& run) {
    return text.empty() ? 0.0f : FontMetrics::Measure(text, run.size, run.style).x;
}

std::string WithoutTrailingSpaces(const std::string& text) {
    const std::size_t keep = text.find_last_not_of(' ');
    return keep == std::string::npos ? std::string() : text.substr(0, keep + 1);
}

// Width over height, so a 32 x 16 sprite in a run of size 10 is 20 wide. A missing or flat sprite
// counts as square, which also avoids dividing by zero.
float SpriteAspect(const SpriteAsset* asset, int id) {
    const Sprite* sprite = asset ? asset->Get(id) : nullptr;
    if (!sprite || sprite->rect().height <= 0.0f)
        return 1.0f;
    return sprite->rect().width / sprite->rect().height;
}

// Packs tokens into lines, with the last line open. The constructor adds the first one, so
// lines.back() is valid from the start and empty text still yields one line. A line must go
// through Finish before the next is opened, since its height and the vertical places of its items
// are set there.
class LineBuilder {
public:
    LineBuilder(const RichTextLayout::Settings& settings) : settings(settings) { lines.emplace_back(); }

    void Add(const Token& token) {
        if (token.kind == Token::Newline) {
            Finish(token.run->size);
            lines.emplace_back();
            breakable = false;
            return;
        }
        const TextRun& run = *token.run;
        const bool sprite = token.kind == Token::Sprite;
        // Spaces after a word don't count towards the fit, as Finish drops them if the line ends
        // there.
        const float fitWidth = sprite ? run.size * SpriteAspect(settings.sprites, token.sprite)
                                      : TextWidth(WithoutTrailingSpaces(token.text), run);
        RichLine& line = lines.back();
        // With maxWidth 100 and a line ending at 60, a word 40 wide still fits and one 41 wide
        // wraps. The small margin absorbs float rounding. A word wider than the limit stays whole
        // on its line, because an empty line is never broken.
        if (settings.maxWidth > 0.0f && !line.items.empty() && breakable &&
            End() + fitWidth > settings.maxWidth + 0.001f) {
            Finish(run.size);
            lines.emplace_back();
        }
        // Fetched again because emplace_back may have moved the lines, leaving `line` dangling.
        RichLine& current = lines.back();
        if (sprite) {
            current.items.push_back({{}, token.sprite, run.color, run.style, run.size, Rect(End(), 0, fitWidth, 0)});
            breakable = false;
            return;
        }
        // Text in the same style joins the item before it, and the whole string is measured again
        // instead of adding up the widths of its parts.
        if (!current.items.empty() && current.items.back().sprite < 0 && SameStyle(current.items.back(), run)) {
            RichItem& last = current.items.back();
            last.text += token.text;
            last.rect.width = TextWidth(last.text, run);
        } else {
            current.items.push_back(
                {token.text, -1, run.color, run.style, run.size, Rect(End(), 0, TextWidth(token.text, run), 0)});
        }
        breakable = !token.text.empty() && token.text.back() == ' ';
    }

    std::vector<RichLine> Done() {
        // An empty last line has no run to take a size from, so it gets the base size. The lines
        // are moved out, so the builder is spent after this.
        Finish(settings.size);
        return std::move(lines);
    }

private:
    static bool SameStyle(const RichItem& item, const TextRun& run) {
        return item.color == run.color && item.style == run.style && item.size == run.size;
    }

    float End() const {
        const RichLine& line = lines.back();
        return line.items.empty() ? 0.0f : line.items.back().rect.xMax();
    }

    // Closes the open line: trims it, then sets its size and the vertical place of its items.
    // Items left empty by the trim are dropped and the one before is trimmed in turn, until a
    // sprite or visible text is met. `emptySize` gives a line without items its height.
    void Finish(float emptySize) {
        RichLine& line = lines.back();
        // Trailing spaces take no room at a line end.
        while (!line.items.empty() && line.items.back().sprite < 0) {
            RichItem& last = line.items.back();
            last.text = WithoutTrailingSpaces(last.text);
            if (!last.text.empty()) {
                last.rect.width = TextWidth(last.text, TextRun{last.text, last.color, last.style, last.size});
                break;
            }
            line.items.pop_back();
        }
        float tallest = line.items.empty() ? emptySize : 0.0f;
        for (const RichItem& item : line.items)
            tallest = std::max(tallest, item.size);
        // Items stand on the bottom, so extra spacing opens above them: if the line height is 12
        // and lineSpacing 1.5, the line is 18 high and its text starts at y 6.
        line.height = FontMetrics::LineHeight(tallest) * settings.lineSpacing;
        line.width = End();
        // Every item stands on the line's bottom; a sprite sits where a
        // capital of its size would.
        for (RichItem& item : line.items) {
            const float textHeight = FontMetrics::LineHeight(item.size);
            if (item.sprite < 0) {
                item.rect.y = line.height - textHeight;
                item.rect.height = textHeight;
            } else {
                // If size 10 has a line height of 12, a sprite alone on its line gets y 1 and
                // height 10, centred in the text's height.
                item.rect.y = line.height - textHeight + (textHeight - item.size) * 0.5f;
                item.rect.height = item.size;
            }
        }
    }

    // Held by reference: the settings must outlive the builder.
    const RichTextLayout::Settings& settings;
    std::vector<RichLine> lines;
    // Whether a line may break before the next token: only after a word that ended in a space.
    // This keeps a sprite attached to the text touching it.
    bool breakable = false;
};

} // namespace

std::vector<RichLine> RichTextLayout::Lay(const std::string& text, const Settings& settings) {
    std::vector<int> ids;
    const std::string marked = settings.richText ? MarkSprites(text, settings.sprites, ids) : text;
    const std::vector<TextRun> runs =
        TextLayout::Parse(marked, settings.richText, settings.color, settings.style, settings.size);
    LineBuilder builder(settings);
    for (const Token& token : Tokens(runs, ids))
        builder.Add(token);
    return builder.Done();
}

std::vector<RichItem> RichTextLayout::Arrange(const std::vector<RichLine>& lines, Vector2 boxSize, float lineAlign,
                                              float blockAlign) {
    std::vector<RichItem> placed;
    const Vector2 size = Size(lines);
    // Spare height times the alignment: a block 40 high in a box of 100 at 0.5 starts at y 30. If
    // the block is taller than the box the spare is negative, and the text sticks out above for
    // alignments over 0.
    float y = (boxSize.y - size.y) * blockAlign;
    for (const RichLine& line : lines) {
        const float x = (boxSize.x - line.width) * lineAlign;
        // A copy, so the caller's lines keep their own coordinates and can be arranged again.
        for (RichItem item : line.items) {
            item.rect.x += x;
            item.rect.y += y;
            placed.push_back(std::move(item));
        }
        y += line.height;
    }
    return placed;
}

Vector2 RichTextLayout::Size(const std::vector<RichLine>& lines) {
    Vector2 size = Vector2::zero();
    for (const RichLine& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

// Wrapped lines are joined by '\n' too and the spaces trimmed at line ends are gone, so the result
// can differ from the input even without tags.
std::string RichTextLayout::Plain(const std::vector<RichLine>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            text += '\n';
        for (const RichItem& item : lines[i].items)
            text += item.text;
    }
    return text;
}

} // namespace engine
