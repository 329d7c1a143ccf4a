/*
 * Lays out marked-up text and draws it as text runs and inline sprites. Lines gathers the
 * component's settings and breaks the text up, Items places those lines in the rect, and Draw
 * emits one command or quad per item. Nothing is cached here, so each call lays the text out again
 * from the current fields.
 */
#include "engine/lib/RichText.h"

#include "engine/core/Mathf.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

std::vector<RichLine> RichText::Lines() const {
    RichTextLayout::Settings settings;
    settings.color = color();
    settings.style = fontStyle;
    settings.size = fontSize;
    settings.richText = richText;
    settings.lineSpacing = lineSpacing;
    settings.sprites = spriteAsset.get();
    const RectTransform* rt = rectTransform();
    // 0 is what goes in when wrapping is off, so a collapsed rect passes 0.001 to stay distinct
    // from it.
    settings.maxWidth = wordWrap && rt ? Mathf::Max(rt->rect().width, 0.001f) : 0.0f;
    return RichTextLayout::Lay(text, settings);
}

std::vector<RichItem> RichText::Items() const {
    const RectTransform* rt = rectTransform();
    const Vector2 box = rt ? rt->rect().size() : Vector2::zero();
    return RichTextLayout::Arrange(Lines(), box, TextAnchorX(alignment), TextAnchorYFromTop(alignment));
}

std::string RichText::ShownText() const {
    return RichTextLayout::Plain(Lines());
}

void RichText::Draw(UiDrawContext& context) const {
    const RectTransform* rt = rectTransform();
    if (!rt || !context.list || text.empty())
        return;
    const Rect r = rt->rect();
    // Positions go through ToDrawPixels, but widths, heights and font sizes need this factor
    // applied by hand.
    const float scale = context.PixelScale();
    // Rect-local, y down from the top left, to the rect's own local space.
    auto local = [&r](float x, float y) { return Vector2(r.xMin() + x, r.yMax() - y); };
    for (const RichItem& item : Items()) {
        const Vector2 topLeft = context.ToDrawPixels(local(item.rect.x, item.rect.y));
        // A negative sprite index marks a text run.
        if (item.sprite < 0) {
            const Rect box(topLeft.x, topLeft.y, item.rect.width * scale, item.rect.height * scale);
            DrawCommand& command =
                context.list->AddText(context.view, context.source, item.text, item.size * scale,
                                      item.color * context.multiplier, box, TextAnchor::LowerLeft, item.style);
            command.font = font;
            context.Clip(command);
            continue;
        }
        const Sprite* sprite = spriteAsset ? spriteAsset->Get(item.sprite) : nullptr;
        // An index without a sprite skips just this item; the rest still draw.
        if (!sprite)
            continue;
        const Rect uv = sprite->UvRect();
        // Order is bottom left, top left, top right, bottom right, since an item's yMax is its
        // lower edge. The uvs pair with these by index, so both lists must change together.
        const Vector2 corners[4] = {
            local(item.rect.xMin(), item.rect.yMax()), local(item.rect.xMin(), item.rect.yMin()),
            local(item.rect.xMax(), item.rect.yMin()), local(item.rect.xMax(), item.rect.yMax())};
        const Vector2 uvs[4] = {
            {uv.xMin(), uv.yMax()}, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}};
        UiMesh mesh;
        // White keeps the sprite's own colours; only the text's alpha carries over.
        mesh.AddQuad(corners, Color(1.0f, 1.0f, 1.0f, item.color.a), uvs);
        context.DrawMesh(mesh, sprite->texture(), Color::white());
    }
}

} // namespace engine
