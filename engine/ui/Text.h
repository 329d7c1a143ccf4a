#pragma once
// A text label in its rect: font size in canvas units, colour, alignment
// (TextAnchor), wrapping at the rect width or overflowing it, lines beyond
// the rect height cut or shown, and rich tags when supportRichText is on
// (see TextLayout). Best fit is not supported: the size is always fontSize.
// The layout is kept until the text, its style, size, spacing, overflow
// modes, the rect's size or the font measurer change: labels that stand
// still are not measured again every frame.
#include "engine/core/CanvasMarks.h"
#include "engine/render/FontStyle.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
public:
    Text();
    Text(const Text& other) = default;

    const std::string& text() const { return textValue; }
    void SetText(const std::string& value) { CanvasMarks::Set(textValue, value); }
    int fontSize() const { return fontSizeValue; }
    void SetFontSize(int value) { CanvasMarks::Set(fontSizeValue, value); }
    FontStyle fontStyle() const { return fontStyleValue; }
    void SetFontStyle(FontStyle value) { CanvasMarks::Set(fontStyleValue, value); }
    TextAnchor alignment() const { return alignmentValue; }
    void SetAlignment(TextAnchor value) { CanvasMarks::Set(alignmentValue, value); }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflowValue; }
    void SetHorizontalOverflow(HorizontalWrapMode value) { CanvasMarks::Set(horizontalOverflowValue, value); }
    VerticalWrapMode verticalOverflow() const { return verticalOverflowValue; }
    void SetVerticalOverflow(VerticalWrapMode value) { CanvasMarks::Set(verticalOverflowValue, value); }
    bool supportRichText() const { return supportRichTextValue; }
    void SetSupportRichText(bool value) { CanvasMarks::Set(supportRichTextValue, value); }
    float lineSpacing() const { return lineSpacingValue; }
    void SetLineSpacing(float value) { CanvasMarks::Set(lineSpacingValue, value); }
    // The font's name for the back end.
    const std::string& font() const { return fontValue; }
    void SetFont(const std::string& value) { CanvasMarks::Set(fontValue, value); }
    // Kept for scenes that set it; has no effect.
    bool resizeTextForBestFit() const { return resizeTextForBestFitValue; }
    void SetResizeTextForBestFit(bool value) { CanvasMarks::Set(resizeTextForBestFitValue, value); }

    // The lines as they are shown in the current rect.
    std::vector<TextLine> Lines() const;
    // The shown text without tags, lines joined by '\n'.
    std::string ShownText() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }

    void Draw(UiDrawContext& context) const override;
    bool AddDrawKey(DrawKey& key) const override;

private:
    // What the layout was made from.
    struct LayoutKey {
        std::string text;
        bool richText = false;
        Color color;
        FontStyle style = FontStyle::Normal;
        int size = 0;
        float lineSpacing = 0.0f;
        std::uint64_t metrics = 0;
    };
    struct LayoutCache {
        bool valid = false;
        LayoutKey key;
        std::vector<TextRun> runs;
        bool uniform = true;
        float unboundedWidth = 0.0f;
        // Broken at `width` (0: only at '\n'), then cut to `height`.
        bool wrappedValid = false;
        float width = 0.0f;
        std::vector<TextLine> wrapped;
        float wrappedHeight = 0.0f;
        bool shownValid = false;
        float height = 0.0f;
        bool truncate = false;
        std::vector<TextLine> shown;
        std::string shownText;
    };

    // Brings the cache up to date with the fields and returns it.
    const LayoutCache& Layout() const;
    const LayoutCache& Wrapped(float width) const;
    const LayoutCache& Shown() const;
    float WrapWidth() const;

    mutable LayoutCache cache;
    std::string textValue;
    int fontSizeValue = 14;
    FontStyle fontStyleValue = FontStyle::Normal;
    TextAnchor alignmentValue = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflowValue = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflowValue = VerticalWrapMode::Truncate;
    bool supportRichTextValue = true;
    float lineSpacingValue = 1.0f;
    std::string fontValue;
    bool resizeTextForBestFitValue = false;
};

} // namespace engine
