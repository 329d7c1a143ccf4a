/*
 * Sizes and places a text block from its measured size and its anchor shares, in world units for
 * bounds and in pixels for Draw. Both start from FontSizeUnits times the absolute y scale. Draw
 * drops text that cannot be seen and then queues a text command on the context's list.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/RenderContext.h"

#include <cmath>

namespace engine {
namespace {

// The box is already placed by the anchor, so its lines start at the top and only the horizontal
// side follows the alignment.
TextAnchor LineAnchor(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Center:
        return TextAnchor::UpperCenter;
    case TextAlignment::Right:
        return TextAnchor::UpperRight;
    default:
        return TextAnchor::UpperLeft;
    }
}

// Measures at a comfortable size and scales, so an installed font measurer
// is not asked about fractions of a pixel.
constexpr float MEASURE_SIZE = 100.0f;

} // namespace

// With characterSize 1 and fontSize 0 this gives 1 * 0.1 * 13 = 1.3 units; a negative fontSize
// takes the default too.
float TextMesh::FontSizeUnits() const {
    return characterSize * 0.1f * static_cast<float>(fontSize > 0 ? fontSize : DEFAULT_FONT_SIZE);
}

Bounds TextMesh::bounds() const {
    const float units = FontSizeUnits() * std::fabs(transform()->lossyScale().y);
    const Vector2 size = FontMetrics::Measure(text, MEASURE_SIZE, fontStyle) * (units / MEASURE_SIZE);
    const Vector3 position = transform()->position();
    // World y points up while the anchor share counts down from the top, hence the opposite signs:
    // a 4 x 2 UpperLeft block has its centre at x + 2, y - 1.
    const Vector3 center(position.x + size.x * (0.5f - TextAnchorX(anchor)),
                         position.y - size.y * (0.5f - TextAnchorYFromTop(anchor)), position.z);
    return Bounds(center, Vector3(size.x, size.y, 0.0f));
}

void TextMesh::Draw(RenderContext& context) {
    if (text.empty())
        return;
    const Vector3 local = context.ToCamera(transform()->position());
    if (local.z < context.nearPlane() || local.z > context.farPlane())
        return;
    const float fontPixels =
        FontSizeUnits() * std::fabs(transform()->lossyScale().y) * context.PixelsPerUnitAt(local.z);
    if (fontPixels < 0.5f)
        return;
    const Vector2 size = FontMetrics::Measure(text, fontPixels, fontStyle);
    const Vector2 at = context.CameraToPixel(local);
    // Pixel rows count downwards, so both shares are subtracted: a 100 x 20 MiddleCenter block at
    // (300, 200) starts at (250, 190).
    const Rect box(at.x - size.x * TextAnchorX(anchor), at.y - size.y * TextAnchorYFromTop(anchor), size.x, size.y);
    const DrawList& out = context.list;
    if (box.xMax() < 0.0f || box.yMax() < 0.0f || box.x > static_cast<float>(out.screenWidth) ||
        box.y > static_cast<float>(out.screenHeight))
        return;
    DrawCommand& command = context.list.AddText(context.view, gameObject()->name, text, fontPixels, color * DrawColor(),
                                                box, LineAnchor(alignment), fontStyle);
    command.alignment = alignment;
    command.font = font;
}

} // namespace engine
