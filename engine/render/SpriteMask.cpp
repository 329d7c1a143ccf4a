/*
 * Tracks the enabled sprite masks and works out the screen rectangle they cover. OnEnable and
 * OnDisable maintain one shared list, and CoveredRect walks it, merging what ScreenRect reports
 * for each mask.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
std::vector<Ref<SpriteMask>>& Enabled() {
    static std::vector<Ref<SpriteMask>> masks;
    return masks;
}
} // namespace

void SpriteMask::OnEnable() {
    Enabled().push_back(this);
}

void SpriteMask::OnDisable() {
    // Also drops entries whose mask no longer exists.
    std::erase_if(Enabled(), [this](const Ref<SpriteMask>& m) { return !m || m.get() == this; });
}

bool SpriteMask::ScreenRect(const RenderContext& context, Rect& out) const {
    if (!sprite)
        return false;
    const Bounds b = sprite->bounds();
    const Vector3 lo = b.min(), hi = b.max();
    const Matrix4x4 m = transform()->localToWorldMatrix();
    // The starting extremes are reversed and huge, so the first corner replaces all four.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the x side and bit 1 the y side, so 0 to 3 visit all four corners. All
        // are needed because a rotated sprite can have its extremes at any of them.
        const Vector2 p = context.WorldToPixel(m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, 0.0f}));
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    out = Rect(minX, minY, maxX - minX, maxY - minY);
    return true;
}

bool SpriteMask::CoveredRect(const RenderContext& context, Rect& out) {
    bool any = false;
    for (const Ref<SpriteMask>& mask : Enabled()) {
        Rect r;
        if (!mask || !mask->ScreenRect(context, r))
            continue;
        if (!any) {
            out = r;
        } else {
            // The result is one enclosing rectangle, gaps included: masks over x 0 to 10 and 30 to
            // 40 give 0 to 40.
            const float x = std::min(out.x, r.x), y = std::min(out.y, r.y);
            out = Rect(x, y, std::max(out.xMax(), r.xMax()) - x, std::max(out.yMax(), r.yMax()) - y);
        }
        any = true;
    }
    return any;
}

} // namespace engine
