/*
 * Stores a polyline without the offset and adds it to a copy of each point when shapes are built,
 * so points() returns what SetPoints was given.
 */
#include "engine/physics2d/EdgeCollider2D.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : line{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> value) {
    line = std::move(value);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(std::vector<Shape2D>& out) const {
    std::vector<Vector2> points;
    points.reserve(line.size());
    for (const Vector2& p : line)
        points.push_back(p + offset());
    out.push_back(Shape2D::Edges(std::move(points)));
}

} // namespace engine
