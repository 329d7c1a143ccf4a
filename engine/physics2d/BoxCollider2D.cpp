/*
 * Turns size and offset into one four-cornered polygon.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(const Vector2& value) {
    sizeValue = value;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(std::vector<Shape2D>& out) const {
    // A negative size counts by its magnitude, so hx and hy never swap corners and the
    // counter-clockwise order holds.
    float hx = std::fabs(sizeValue.x) * 0.5f;
    float hy = std::fabs(sizeValue.y) * 0.5f;
    const Vector2& c = offset();
    out.push_back(
        Shape2D::Polygon({{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}}));
}

} // namespace engine
