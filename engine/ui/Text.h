#pragma once
// A text label in its rect: font size in canvas units, colour, alignment
// (TextAnchor), wrapping at the rect width or overflowing it, lines beyond
// the rect height cut or shown, and rich tags when supportRichText is on
// (see TextLayout). Best fit is not supported: the size is always fontSize.
#include "engine/render/FontStyle.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <vector>

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
public:
    Text();
    Text(const Text& other) = default;

    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool supportRichText = true;
    float lineSpacing = 1.0f;
    // The font's name for the back end.
    std::string font;
    // Kept for scenes that set it; has no effect.
    bool resizeTextForBestFit = false;

    // The lines as they are shown in the current rect.
    std::vector<TextLine> Lines() const;
    // The shown text without tags, lines joined by '\n'.
    std::string ShownText() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }

    void Draw(UiDrawContext& context) const override;

private:
    std::vector<TextRun> Runs() const;
};

} // namespace engine
