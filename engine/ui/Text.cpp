#include "engine/ui/Text.h"

#include "engine/core/Mathf.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

Text::Text() {
    color = Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f);
}

std::vector<TextRun> Text::Runs() const {
    return TextLayout::Parse(text, supportRichText, color, fontStyle, static_cast<float>(fontSize));
}

std::vector<TextLine> Text::Lines() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    float width = horizontalOverflow == HorizontalWrapMode::Wrap ? Mathf::Max(r.width, 0.001f) : 0.0f;
    std::vector<TextLine> lines = TextLayout::Break(Runs(), width, lineSpacing);
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        float used = 0.0f;
        std::size_t fit = 0;
        while (fit < lines.size() && used + lines[fit].height <= r.height + 0.001f)
            used += lines[fit++].height;
        lines.resize(fit);
    }
    return lines;
}

std::string Text::ShownText() const {
    std::string shown;
    std::vector<TextLine> lines = Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        shown += (i ? "\n" : "") + lines[i].Plain();
    return shown;
}

float Text::preferredWidth() const {
    return TextLayout::Width(TextLayout::Break(Runs(), 0.0f, lineSpacing));
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    float width = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? Mathf::Max(rt->rect().width, 0.001f) : 0.0f;
    return TextLayout::Height(TextLayout::Break(Runs(), width, lineSpacing));
}

void Text::Draw(UiDrawContext& context) const {
    RectTransform* rt = rectTransform();
    if (!rt || !context.list || text.empty())
        return;
    std::vector<TextLine> lines = Lines();
    if (lines.empty())
        return;
    Rect r = rt->rect();
    Vector2 a = context.ToDrawPixels({r.xMin(), r.yMax()});
    Vector2 b = context.ToDrawPixels({r.xMax(), r.yMin()});
    Rect box = Rect::MinMaxRect(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y));
    float scale = context.PixelScale();
    std::vector<TextRun> runs = Runs();
    if (TextLayout::Uniform(runs)) {
        // One command for the whole block, as the back end lays it out.
        std::string shown;
        for (std::size_t i = 0; i < lines.size(); ++i)
            shown += (i ? "\n" : "") + lines[i].Plain();
        const TextRun& style = runs.front();
        DrawCommand& command = context.list->AddText(context.view, context.source, shown, style.size * scale,
                                                     style.color * context.multiplier, box, alignment, style.style);
        command.font = font;
        command.wrap = false;
        context.Clip(command);
        return;
    }
    // Mixed styles: one command per run, placed here.
    float blockHeight = TextLayout::Height(lines) * scale;
    float y = box.y + (box.height - blockHeight) * TextAnchorYFromTop(alignment);
    for (const TextLine& line : lines) {
        float x = box.x + (box.width - line.width * scale) * TextAnchorX(alignment);
        for (const PlacedRun& placed : line.runs) {
            Rect runBox{x + placed.x * scale, y, placed.width * scale, line.height * scale};
            DrawCommand& command = context.list->AddText(context.view, context.source, placed.run.text,
                                                         placed.run.size * scale, placed.run.color * context.multiplier,
                                                         runBox, TextAnchor::LowerLeft, placed.run.style);
            command.font = font;
            context.Clip(command);
        }
        y += line.height * scale;
    }
}

} // namespace engine
