#pragma once
// A simple polygon, convex or not (a concave outline is split into
// triangles). Fewer than three distinct points give no shape.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();
    PolygonCollider2D(const PolygonCollider2D& other) = default;

    const std::vector<Vector2>& points() const { return outline; }
    void SetPoints(std::vector<Vector2> value);

protected:
    void BuildShapes(std::vector<Shape2D>& out) const override;

private:
    std::vector<Vector2> outline;
};

} // namespace engine
