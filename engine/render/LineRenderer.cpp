/*
 * Turns a list of points into a strip of triangles facing the screen. Draw brings the points to
 * world space, samples a width and a colour for each and passes them to DrawStrip, which projects
 * them to pixels and emits two vertices per point and two triangles per segment. The bounds come
 * from the same world points.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/RenderContext.h"

namespace engine {

// Replaces the whole gradient with a two-colour one; the other end is sampled from the old
// gradient before the assignment.
void LineRenderer::SetStartColor(const Color& color) {
    colorGradient = Gradient(color, endColor());
}
void LineRenderer::SetEndColor(const Color& color) {
    colorGradient = Gradient(startColor(), color);
}

// A negative count acts as 0. Shrinking drops points from the end, growing keeps the existing
// ones.
void LineRenderer::SetPositionCount(int count) {
    points.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        LogError(Str("LineRenderer: no position ", index, " of ", positionCount()));
        return Vector3::zero();
    }
    return points[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        LogError(Str("LineRenderer: no position ", index, " of ", positionCount()));
        return;
    }
    points[static_cast<std::size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    if (useWorldSpace)
        return points;
    std::vector<Vector3> world;
    world.reserve(points.size());
    const Matrix4x4 m = transform()->localToWorldMatrix();
    for (const Vector3& p : points)
        world.push_back(m.MultiplyPoint3x4(p));
    return world;
}

Bounds LineRenderer::bounds() const {
    const std::vector<Vector3> world = WorldPoints();
    if (world.empty())
        return Renderer::bounds();
    // Starts as a zero-size box on the first point, so the origin is not drawn into the bounds.
    Bounds b(world.front(), Vector3::zero());
    for (const Vector3& p : world)
        b.Encapsulate(p);
    return b;
}

void LineRenderer::Draw(RenderContext& context) {
    const std::vector<Vector3> world = WorldPoints();
    const std::size_t n = world.size();
    if (n < 2)
        return;
    std::vector<float> widths(n);
    std::vector<Color> colors(n);
    const Color tint = DrawColor();
    for (std::size_t i = 0; i < n; ++i) {
        // t follows the index, not the distance: 5 points get 0, 0.25, 0.5, 0.75 and 1 however
        // unevenly they lie. The check for n < 2 above keeps the divisor from being 0.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        widths[i] = (widthCurve ? widthCurve(t) : Mathf::Lerp(startWidth, endWidth, t)) * widthMultiplier;
        colors[i] = colorGradient.Evaluate(t) * tint;
    }
    DrawStrip(context, gameObject()->name, world, widths, colors, loop);
}

// widths and colors must hold an entry for each world point; they are indexed without a check.
void LineRenderer::DrawStrip(RenderContext& context, const std::string& source, const std::vector<Vector3>& world,
                             const std::vector<float>& widths, const std::vector<Color>& colors, bool closed) {
    const int n = static_cast<int>(world.size());
    if (n < 2)
        return;
    std::vector<Vector3> local(world.size());
    std::vector<Vector2> pixel(world.size());
    for (int i = 0; i < n; ++i) {
        local[i] = context.ToCamera(world[i]);
        pixel[i] = context.CameraToPixel(local[i]);
    }
    // A segment with either end outside the near to far range is dropped whole, not clipped.
    auto visible = [&](int i) { return local[i].z >= context.nearPlane() && local[i].z <= context.farPlane(); };

    DrawList& list = context.list;
    list.BeginTriangles(context.view, source, colors.front());
    // Points out of range get their vertices too, so point i always owns vertices 2i and 2i + 1,
    // which the triangle indices below rely on.
    for (int i = 0; i < n; ++i) {
        // The strip's side at a point: perpendicular to the neighbours' chord.
        const int prev = i > 0 ? i - 1 : (closed ? n - 1 : i);
        // The ends of an open line stand in for their missing neighbour; a closed one wraps round.
        const int next = i < n - 1 ? i + 1 : (closed ? 0 : i);
        Vector2 along = (pixel[next] - pixel[prev]).normalized();
        // Neighbours on the same pixel give no direction, so one is chosen to keep a side to
        // offset along.
        if (along == Vector2::zero())
            along = Vector2::right();
        const Vector2 side = Vector2::Perpendicular(along);
        // World width to pixels: a width of 2 at 50 pixels per unit puts each edge 50 pixels from
        // the centre.
        const float half = 0.5f * widths[i] * context.PixelsPerUnitAt(local[i].z);
        const Color32 c(colors[i]);
        list.AddVertex(pixel[i] + side * half, c);
        list.AddVertex(pixel[i] - side * half, c);
    }
    // A closed line has one more segment: with 4 points, the last joins 3 back to 0 through the
    // modulo.
    const int segments = closed ? n : n - 1;
    for (int s = 0; s < segments; ++s) {
        const int a = s, b = (s + 1) % n;
        if (!visible(a) || !visible(b))
            continue;
        // For points 0 and 1 this gives triangles 0, 2, 3 and 0, 3, 1, which share the diagonal.
        list.AddTriangle(a * 2, b * 2, b * 2 + 1);
        list.AddTriangle(a * 2, b * 2 + 1, a * 2 + 1);
    }
    list.EndTriangles();
}

} // namespace engine
