#include "engine/ui/Image.h"

#include "engine/core/Mathf.h"
#include "engine/render/DrawKey.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// The point where a ray from the centre of the [-1, 1] square at `degrees`
// meets the square's edge.
Vector2 SquareEdgePoint(float degrees) {
    float radians = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(radians), std::sin(radians)};
    float m = Mathf::Max(Mathf::Abs(d.x), Mathf::Abs(d.y));
    return d / m;
}

} // namespace

void Image::SetFillAmount(float value) {
    fill = Mathf::Clamp01(value);
}

float Image::pixelsPerUnit() const {
    float reference = 100.0f;
    if (Canvas* c = canvas())
        reference = c->rootCanvas()->referencePixelsPerUnit();
    float spritePpu = spriteValue ? spriteValue->pixelsPerUnit() : 100.0f;
    return reference > 0.0f ? spritePpu / reference : 1.0f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!spriteValue || !rt)
        return;
    float ppu = pixelsPerUnit();
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({spriteValue->rect().width / ppu, spriteValue->rect().height / ppu});
}

float Image::preferredWidth() const {
    if (!spriteValue)
        return 0.0f;
    if (typeValue == Type::Sliced)
        return (spriteValue->border().x + spriteValue->border().z) / pixelsPerUnit();
    return spriteValue->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (!spriteValue)
        return 0.0f;
    if (typeValue == Type::Sliced)
        return (spriteValue->border().y + spriteValue->border().w) / pixelsPerUnit();
    return spriteValue->rect().height / pixelsPerUnit();
}

std::shared_ptr<const Texture2D> Image::mainTexture() const {
    return spriteValue ? spriteValue->texture() : nullptr;
}

Vector2 Image::Uv(Vector2 n) const {
    Rect uv = spriteValue && spriteValue->texture() ? spriteValue->UvRect() : Rect(0, 0, 1, 1);
    return {uv.x + uv.width * n.x, uv.y + uv.height * (1.0f - n.y)};
}

bool Image::AddDrawKey(DrawKey& key) const {
    if (!AddRectAndColor(key, typeid(Image)))
        return false;
    key.Add(static_cast<const void*>(spriteValue.get()));
    key.Add(typeValue);
    key.Add(fillMethodValue);
    key.Add(fillOriginValue);
    key.Add(fillClockwiseValue);
    key.Add(fillCenterValue);
    key.Add(fill);
    key.Add(pixelsPerUnit());
    return true;
}

void Image::PopulateMesh(UiMesh& mesh) const {
    RectTransform* rt = rectTransform();
    if (!rt)
        return;
    Rect r = rt->rect();
    switch (typeValue) {
    case Type::Simple:
        return Simple(mesh, r);
    case Type::Sliced:
        return Sliced(mesh, r);
    case Type::Filled:
        return Filled(mesh, r);
    }
}

void Image::Simple(UiMesh& mesh, const Rect& r) const {
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    const Vector2 uvs[4] = {Uv({0, 0}), Uv({0, 1}), Uv({1, 1}), Uv({1, 0})};
    mesh.AddQuad(corners, color(), uvs);
}

void Image::Sliced(UiMesh& mesh, const Rect& r) const {
    if (!spriteValue || spriteValue->border().sqrMagnitude() == 0.0f)
        return Simple(mesh, r);
    const Vector4& border = spriteValue->border(); // left, bottom, right, top in sprite pixels
    float ppu = pixelsPerUnit();
    Vector2 size{spriteValue->rect().width, spriteValue->rect().height};
    // Borders in canvas units, shrunk together when the rect is too small.
    float left = border.x / ppu, bottom = border.y / ppu, right = border.z / ppu, top = border.w / ppu;
    if (left + right > r.width && left + right > 0.0f) {
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0.0f) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    const float us[4] = {0.0f, border.x / size.x, 1.0f - border.z / size.x, 1.0f};
    const float vs[4] = {0.0f, border.y / size.y, 1.0f - border.w / size.y, 1.0f};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenterValue)
                continue;
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y])
                continue;
            const Vector2 corners[4] = {{xs[x], ys[y]}, {xs[x], ys[y + 1]}, {xs[x + 1], ys[y + 1]}, {xs[x + 1], ys[y]}};
            const Vector2 uvs[4] = {Uv({us[x], vs[y]}), Uv({us[x], vs[y + 1]}), Uv({us[x + 1], vs[y + 1]}),
                                    Uv({us[x + 1], vs[y]})};
            mesh.AddQuad(corners, color(), uvs);
        }
}

void Image::Filled(UiMesh& mesh, const Rect& r) const {
    if (fill <= 0.0f)
        return;
    if (fillMethodValue == FillMethod::Horizontal || fillMethodValue == FillMethod::Vertical) {
        Vector2 n0{0, 0}, n1{1, 1};
        int axis = fillMethodValue == FillMethod::Horizontal ? 0 : 1;
        if (fillOriginValue == 1)
            n0[axis] = 1.0f - fill;
        else
            n1[axis] = fill;
        auto at = [&](Vector2 n) { return Vector2{r.x + r.width * n.x, r.y + r.height * n.y}; };
        const Vector2 ns[4] = {{n0.x, n0.y}, {n0.x, n1.y}, {n1.x, n1.y}, {n1.x, n0.y}};
        const Vector2 corners[4] = {at(ns[0]), at(ns[1]), at(ns[2]), at(ns[3])};
        const Vector2 uvs[4] = {Uv(ns[0]), Uv(ns[1]), Uv(ns[2]), Uv(ns[3])};
        mesh.AddQuad(corners, color(), uvs);
        return;
    }
    // Radial: a fan from the centre through the rect's edge points between
    // the start angle and the swept angle (corners included on the way).
    static const float ORIGIN_DEGREES[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    float start = ORIGIN_DEGREES[((fillOriginValue % 4) + 4) % 4];
    float sweep = 360.0f * fill * (fillClockwiseValue ? -1.0f : 1.0f);
    std::vector<float> angles{start};
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // The corner's angle along the sweep direction, in (0, |sweep|).
        float along =
            fillClockwiseValue ? Mathf::Repeat(start - corner, 360.0f) : Mathf::Repeat(corner - start, 360.0f);
        if (along > 0.0f && along < Mathf::Abs(sweep))
            angles.push_back(along);
    }
    std::sort(angles.begin() + 1, angles.end());
    for (std::size_t i = 1; i < angles.size(); ++i)
        angles[i] = start + (fillClockwiseValue ? -angles[i] : angles[i]);
    angles.push_back(start + sweep);
    auto normalized = [](Vector2 square) { return Vector2{(square.x + 1.0f) * 0.5f, (square.y + 1.0f) * 0.5f}; };
    auto at = [&](Vector2 n) { return Vector2{r.x + r.width * n.x, r.y + r.height * n.y}; };
    Vector2 centreN{0.5f, 0.5f};
    int centre = mesh.AddVertex(at(centreN), color(), Uv(centreN));
    int previous = -1;
    for (float degrees : angles) {
        Vector2 n = normalized(SquareEdgePoint(degrees));
        int index = mesh.AddVertex(at(n), color(), Uv(n));
        if (previous >= 0)
            mesh.AddTriangle(centre, previous, index);
        previous = index;
    }
}

} // namespace engine
