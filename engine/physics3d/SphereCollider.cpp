/*
 * Stores a sphere's centre and radius, announces each change through ShapeChanged, and describes
 * the sphere as an unscaled Shape3D in local space.
 */
#include "engine/physics3d/SphereCollider.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& value) {
    centerValue = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    radiusValue = value;
    ShapeChanged();
}

Shape3D SphereCollider::Describe() const {
    Shape3D shape;
    shape.kind = Shape3D::Kind::Sphere;
    shape.center = centerValue;
    shape.radius = radiusValue;
    return shape;
}

} // namespace engine
