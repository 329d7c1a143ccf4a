/*
 * Supplies a single circle centred on the offset and asks for a rebuild when the radius changes.
 */
#include "engine/physics2d/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float value) {
    radiusValue = value;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(std::vector<Shape2D>& out) const {
    out.push_back(Shape2D::Circle(offset(), radiusValue));
}

} // namespace engine
