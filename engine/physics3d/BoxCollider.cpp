/*
 * Stores a box's centre and size, reports each change through ShapeChanged so that a registered
 * collider is rebuilt, and describes the box on request.
 */
#include "engine/physics3d/BoxCollider.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& value) {
    centerValue = value;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& value) {
    sizeValue = value;
    ShapeChanged();
}

Shape3D BoxCollider::Describe() const {
    Shape3D shape;
    shape.kind = Shape3D::Kind::Box;
    shape.center = centerValue;
    shape.size = sizeValue;
    return shape;
}

} // namespace engine
