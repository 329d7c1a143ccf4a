/*
 * Draws rich text placed in the world by laying it out in font units and scaling the result to
 * pixels. Lines feeds the mesh's fields to RichTextLayout, and Items, ShownText, bounds and Draw
 * all start from it. Nothing is cached, so each of these calls lays the text out afresh and sees
 * field changes at once.
 */
#include "engine/lib/RichTextMesh.h"

#include "engine/core/Color32.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"

#include <cmath>

namespace engine {
namespace {
float LineAlign(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Center:
        return 0.5f;
    case TextAlignment::Right:
        return 1.0f;
    default:
        return 0.0f;
    }
}
} // namespace

// maxWidth keeps its default of 0, so lines break at '\n' only. The asset is passed as a raw
// pointer, kept alive by spriteAsset during the call.
std::vector<RichLine> RichTextMesh::Lines() const {
    RichTextLayout::Settings settings;
    settings.color = color;
    settings.style = fontStyle;
    settings.size = fontSize;
    settings.richText = richText;
    settings.lineSpacing = lineSpacing;
    settings.sprites = spriteAsset.get();
    return RichTextLayout::Lay(text, settings);
}

std::vector<RichItem> RichTextMesh::Items() const {
    const std::vector<RichLine> lines = Lines();
    // The box is the block's own size, so only lines narrower than the widest one shift, and there
    // is no spare height to share out.
    return RichTextLayout::Arrange(lines, RichTextLayout::Size(lines), LineAlign(alignment), 0.0f);
}

std::string RichTextMesh::ShownText() const {
    return RichTextLayout::Plain(Lines());
}

// At a y scale of 2 a font unit is 0.2 world units, so text of size 10 is 2 units high. The
// absolute value keeps a mirrored object's size positive.
float RichTextMesh::UnitScale() const {
    return 0.1f * std::fabs(transform()->lossyScale().y);
}

Bounds RichTextMesh::bounds() const {
    const Vector2 size = RichTextLayout::Size(Lines()) * UnitScale();
    // An x factor of 0.5 centres the block on the object, 0 puts the centre half a width to the
    // right. The y term is subtracted because the anchor is measured from the top while world y
    // points up.
    const Vector3 position = transform()->position();
    const Vector3 center(position.x + size.x * (0.5f - TextAnchorX(anchor)),
                         position.y - size.y * (0.5f - TextAnchorYFromTop(anchor)), position.z);
    return Bounds(center, Vector3(size.x, size.y, 0.0f));
}

void RichTextMesh::Draw(RenderContext& context) {
    if (text.empty())
        return;
    const Vector3 local = context.ToCamera(transform()->position());
    // Tested on the object's position alone: the whole block is drawn or skipped together.
    if (local.z < context.nearPlane() || local.z > context.farPlane())
        return;
    // With a unit scale of 0.1 and 50 pixels per world unit, a font unit is 5 pixels and text of
    // size 10 is 50 pixels high.
    const float pixelsPerFontUnit = UnitScale() * context.PixelsPerUnitAt(local.z);
    if (pixelsPerFontUnit <= 0.0f)
        return;

    const std::vector<RichLine> lines = Lines();
    const Vector2 block = RichTextLayout::Size(lines);
    const Vector2 at = context.CameraToPixel(local);
    const Vector2 origin(at.x - block.x * pixelsPerFontUnit * TextAnchorX(anchor),
                         at.y - block.y * pixelsPerFontUnit * TextAnchorYFromTop(anchor));
    const Color tint = DrawColor();
    for (const RichItem& item : RichTextLayout::Arrange(lines, block, LineAlign(alignment), 0.0f)) {
        const Rect box(origin.x + item.rect.x * pixelsPerFontUnit, origin.y + item.rect.y * pixelsPerFontUnit,
                       item.rect.width * pixelsPerFontUnit, item.rect.height * pixelsPerFontUnit);
        if (item.sprite < 0) {
            // Lower left matches the layout, where items stand on the bottom of their line.
            DrawCommand& command =
                context.list.AddText(context.view, gameObject()->name, item.text, item.size * pixelsPerFontUnit,
                                     item.color * tint, box, TextAnchor::LowerLeft, item.style);
            command.font = font;
            continue;
        }
        // Looked up again because the items carry just the sprite's number.
        const Sprite* sprite = spriteAsset ? spriteAsset->Get(item.sprite) : nullptr;
        if (!sprite)
            continue;
        const Rect uv = sprite->UvRect();
        const Vector2 corners[4] = {
            {box.xMin(), box.yMin()}, {box.xMax(), box.yMin()}, {box.xMax(), box.yMax()}, {box.xMin(), box.yMax()}};
        context.list.BeginTriangles(context.view, gameObject()->name, Color::white(), sprite->texture());
        // The alphas multiply: 0.5 in the text and 0.5 in the tint leave 0.25.
        context.list.AddQuad(corners, Color32(Color(1.0f, 1.0f, 1.0f, item.color.a * tint.a)), {uv.xMin(), uv.yMin()},
                             {uv.xMax(), uv.yMax()});
        context.list.EndTriangles();
    }
}

} // namespace engine
