#pragma once
// A circle of `radius` around the offset; the radius scales with the larger
// of the transform's x and y scale.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D& other) = default;

    float radius() const { return radiusValue; }
    void SetRadius(float value);

protected:
    void BuildShapes(std::vector<Shape2D>& out) const override;

private:
    float radiusValue = 0.5f;
};

} // namespace engine
