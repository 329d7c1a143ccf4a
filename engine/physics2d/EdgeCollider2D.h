#pragma once
// An open polyline, solid from both sides.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();
    EdgeCollider2D(const EdgeCollider2D& other) = default;

    const std::vector<Vector2>& points() const { return line; }
    void SetPoints(std::vector<Vector2> value);

protected:
    void BuildShapes(std::vector<Shape2D>& out) const override;

private:
    std::vector<Vector2> line;
};

} // namespace engine
