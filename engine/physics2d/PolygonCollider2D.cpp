/*
 * Keeps a polygon outline, a unit square around the origin until SetPoints replaces it, and hands
 * out a copy shifted by the collider's offset when shapes are built.
 */
#include "engine/physics2d/PolygonCollider2D.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() : outline{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(std::vector<Vector2> value) {
    outline = std::move(value);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(std::vector<Shape2D>& out) const {
    std::vector<Vector2> points;
    points.reserve(outline.size());
    for (const Vector2& p : outline)
        points.push_back(p + offset());
    out.push_back(Shape2D::Polygon(std::move(points)));
}

} // namespace engine
