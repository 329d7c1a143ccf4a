/*
 * Builds a capsule from two end circles and a rectangle joining them, or from one circle when the
 * size leaves no straight part.
 */
#include "engine/physics2d/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider2D::SetSize(const Vector2& value) {
    sizeValue = value;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D value) {
    directionValue = value;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(std::vector<Shape2D>& out) const {
    bool vertical = directionValue == CapsuleDirection2D::Vertical;
    float across = std::fabs(vertical ? sizeValue.x : sizeValue.y);
    float along = std::fabs(vertical ? sizeValue.y : sizeValue.x);
    float radius = across * 0.5f;
    // Distance from the centre to each circle's centre: a vertical 1 by 3 capsule has radius 0.5
    // and half 1.5 - 0.5 = 1. Clamped to 0 when across exceeds along.
    float half = std::max(along * 0.5f - radius, 0.0f);
    if (along < across)
        radius = along * 0.5f; // wider than long: a circle of the short side
    Vector2 axis = vertical ? Vector2(0.0f, 1.0f) : Vector2(1.0f, 0.0f);
    Vector2 side = vertical ? Vector2(1.0f, 0.0f) : Vector2(0.0f, 1.0f);
    const Vector2& c = offset();
    out.push_back(Shape2D::Circle(c + axis * half, radius));
    // Both circles would coincide here and the rectangle would have no area.
    if (half <= 0.0f)
        return;
    out.push_back(Shape2D::Circle(c - axis * half, radius));
    out.push_back(Shape2D::Polygon({c - axis * half - side * radius, c - axis * half + side * radius,
                                    c + axis * half + side * radius, c + axis * half - side * radius}));
}

} // namespace engine
