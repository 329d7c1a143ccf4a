/*
 * Turns a texture, its uv rect and the element's colour into one quad, and puts the same inputs
 * into the draw key.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/DrawKey.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!textureValue || !rt)
        return;
    // With the anchors collapsed, the size delta is the size itself: a 256x128 texture under a
    // 0.5x1 uv rect gives 128x128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({textureValue->width() * uvRectValue.width, textureValue->height() * uvRectValue.height});
}

bool RawImage::AddDrawKey(DrawKey& key) const {
    if (!AddRectAndColor(key, typeid(RawImage)))
        return false;
    key.Add(static_cast<const void*>(textureValue.get()));
    key.AddFloats(uvRectValue);
    return true;
}

void RawImage::PopulateMesh(UiMesh& mesh) const {
    RectTransform* rt = rectTransform();
    if (!rt)
        return;
    Rect r = rt->rect();
    // The draw list counts v from the top of the image.
    auto uv = [&](float u, float v) {
        // With the default uv rect, the bottom edge (v = 0) maps to 1 and the top to 0.
        return Vector2{uvRectValue.x + uvRectValue.width * u, 1.0f - (uvRectValue.y + uvRectValue.height * v)};
    };
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    const Vector2 uvs[4] = {uv(0, 0), uv(0, 1), uv(1, 1), uv(1, 0)};
    mesh.AddQuad(corners, color(), uvs);
}

} // namespace engine
