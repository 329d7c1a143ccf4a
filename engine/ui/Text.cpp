/*
 * Lays out text and draws it, keeping the results in a cache with three stages: parsed runs, lines
 * broken at a width, and the lines that fit the height. Shown calls Wrapped and Wrapped calls
 * Layout, so a stage is checked only after the one it builds on. The size queries stop at the
 * earliest stage that answers them, while Draw uses the last one. The returned references point
 * into the one shared cache, so a later call may change what they refer to.
 */
#include "engine/ui/Text.h"

#include "engine/core/Mathf.h"
#include "engine/render/DrawKey.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

Text::Text() {
    SetColor(Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f));
}

const Text::LayoutCache& Text::Layout() const {
    const LayoutKey& key = cache.key;
    std::uint64_t metrics = FontMetrics::Generation();
    // Colour is part of the key because the parsed runs carry it. Alignment and font are not, as
    // no layout step here takes them.
    if (cache.valid && key.text == textValue && key.richText == supportRichTextValue && key.color == color() &&
        key.style == fontStyleValue && key.size == fontSizeValue && key.lineSpacing == lineSpacingValue &&
        key.metrics == metrics)
        return cache;
    // Starting from an empty cache also drops the wrapped and shown stages, which were built from
    // the old runs.
    cache = LayoutCache{};
    cache.key = {textValue, supportRichTextValue, color(), fontStyleValue, fontSizeValue, lineSpacingValue, metrics};
    cache.runs =
        TextLayout::Parse(textValue, supportRichTextValue, color(), fontStyleValue, static_cast<float>(fontSizeValue));
    cache.uniform = TextLayout::Uniform(cache.runs);
    // A width of 0 means no wrapping, so this measures the text with only its own line breaks.
    cache.unboundedWidth = TextLayout::Width(TextLayout::Break(cache.runs, 0.0f, lineSpacingValue));
    cache.valid = true;
    return cache;
}

const Text::LayoutCache& Text::Wrapped(float width) const {
    // Has to come first: it may reset the cache and with it wrappedValid.
    Layout();
    if (cache.wrappedValid && cache.width == width)
        return cache;
    cache.width = width;
    cache.wrapped = TextLayout::Break(cache.runs, width, lineSpacingValue);
    cache.wrappedHeight = TextLayout::Height(cache.wrapped);
    cache.wrappedValid = true;
    // The shown lines are copied from the wrapped ones, so they are out of date once the width
    // changes.
    cache.shownValid = false;
    return cache;
}

float Text::WrapWidth() const {
    RectTransform* rt = rectTransform();
    // The lower limit keeps an empty rect from passing 0, which would turn wrapping off.
    return horizontalOverflowValue == HorizontalWrapMode::Wrap && rt ? Mathf::Max(rt->rect().width, 0.001f) : 0.0f;
}

const Text::LayoutCache& Text::Shown() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    float width = horizontalOverflowValue == HorizontalWrapMode::Wrap ? Mathf::Max(r.width, 0.001f) : 0.0f;
    bool truncate = verticalOverflowValue == VerticalWrapMode::Truncate;
    Wrapped(width);
    // The height matters only when truncating; overflowing text is kept when just the height
    // changes.
    if (cache.shownValid && cache.truncate == truncate && (!truncate || cache.height == r.height))
        return cache;
    cache.shown = cache.wrapped;
    if (truncate) {
        float used = 0.0f;
        std::size_t fit = 0;
        // Keeps whole lines only, with a small tolerance for rounding. Three lines of 20 in a
        // height of 50 leave two, as 60 is too much; a first line that is too tall leaves none.
        while (fit < cache.shown.size() && used + cache.shown[fit].height <= r.height + 0.001f)
            used += cache.shown[fit++].height;
        cache.shown.resize(fit);
    }
    cache.shownText.clear();
    for (std::size_t i = 0; i < cache.shown.size(); ++i) {
        if (i)
            cache.shownText += '\n';
        cache.shownText += cache.shown[i].Plain();
    }
    cache.truncate = truncate;
    cache.height = r.height;
    cache.shownValid = true;
    return cache;
}

std::vector<TextLine> Text::Lines() const {
    return Shown().shown;
}

std::string Text::ShownText() const {
    return Shown().shownText;
}

float Text::preferredWidth() const {
    return Layout().unboundedWidth;
}

float Text::preferredHeight() const {
    // Measured before truncation, so it reports the height the whole text needs, not what
    // currently fits.
    return Wrapped(WrapWidth()).wrappedHeight;
}

bool Text::AddDrawKey(DrawKey& key) const {
    if (!AddRectAndColor(key, typeid(Text)))
        return false;
    // A property that changes what Draw produces has to be added here, or two different looks
    // would get equal keys.
    key.Add(textValue);
    key.Add(fontSizeValue);
    key.Add(fontStyleValue);
    key.Add(alignmentValue);
    key.Add(horizontalOverflowValue);
    key.Add(verticalOverflowValue);
    key.Add(supportRichTextValue);
    key.Add(lineSpacingValue);
    key.Add(fontValue);
    key.Add(FontMetrics::Generation());
    return true;
}

void Text::Draw(UiDrawContext& context) const {
    RectTransform* rt = rectTransform();
    if (!rt || !context.list || textValue.empty())
        return;
    const LayoutCache& layout = Shown();
    const std::vector<TextLine>& lines = layout.shown;
    if (lines.empty())
        return;
    Rect r = rt->rect();
    Vector2 a = context.ToDrawPixels({r.xMin(), r.yMax()});
    Vector2 b = context.ToDrawPixels({r.xMax(), r.yMin()});
    // The minimum and maximum of both corners give a box of positive size even if the conversion
    // flips an axis.
    Rect box = Rect::MinMaxRect(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y));
    // Layout is kept in unscaled units and scaled only while drawing, so a new pixel scale does
    // not force a new layout. The colour multiplier is applied late in the same way.
    float scale = context.PixelScale();
    if (layout.runs.empty())
        return;
    if (layout.uniform) {
        // One command for the whole block, as the back end lays it out.
        const TextRun& style = layout.runs.front();
        DrawCommand& command =
            context.list->AddText(context.view, context.source, layout.shownText, style.size * scale,
                                  style.color * context.multiplier, box, alignmentValue, style.style);
        command.font = fontValue;
        // The lines are already broken and joined with newlines, so they must not be wrapped a
        // second time.
        command.wrap = false;
        context.Clip(command);
        return;
    }
    // Mixed styles: one command per run, placed here.
    float blockHeight = TextLayout::Height(lines) * scale;
    // Shares out the space left over: a box of 100, a block of 40 and a factor of 0.5 start 30
    // below the top. A block of 140 gives -20 and overflows equally at both ends.
    float y = box.y + (box.height - blockHeight) * TextAnchorYFromTop(alignmentValue);
    for (const TextLine& line : lines) {
        float x = box.x + (box.width - line.width * scale) * TextAnchorX(alignmentValue);
        for (const PlacedRun& placed : line.runs) {
            // Each box has the full line height and is anchored lower left, so runs of different
            // sizes line up along the bottom of the line.
            Rect runBox{x + placed.x * scale, y, placed.width * scale, line.height * scale};
            DrawCommand& command = context.list->AddText(context.view, context.source, placed.run.text,
                                                         placed.run.size * scale, placed.run.color * context.multiplier,
                                                         runBox, TextAnchor::LowerLeft, placed.run.style);
            command.font = fontValue;
            context.Clip(command);
        }
        y += line.height * scale;
    }
}

} // namespace engine
