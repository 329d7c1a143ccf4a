/*
 * Stores a capsule's dimensions and axis and reports each accepted change through ShapeChanged, so
 * a registered collider is rebuilt from what Describe returns.
 */
#include "engine/physics3d/CapsuleCollider.h"

#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& value) {
    centerValue = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    radiusValue = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    heightValue = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
    // A bad axis is logged and the old one kept, without a rebuild, so Describe hands on only 0, 1
    // or 2.
    if (value < 0 || value > 2) {
        LogError(Str("CapsuleCollider on '", name(), "': direction must be 0, 1 or 2, got ", value));
        return;
    }
    directionValue = value;
    ShapeChanged();
}

Shape3D CapsuleCollider::Describe() const {
    Shape3D shape;
    shape.kind = Shape3D::Kind::Capsule;
    shape.center = centerValue;
    shape.radius = radiusValue;
    shape.height = heightValue;
    shape.direction = directionValue;
    return shape;
}

} // namespace engine
