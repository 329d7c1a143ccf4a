#pragma once
// A collider's outline in its own local space (offset applied, transform
// scale not yet): what a collider type hands to the world, which maps it into
// its body and splits it into library shapes.
#include "engine/core/Vector2.h"

#include <vector>

namespace engine {

struct Shape2D {
    enum class Kind { Circle, Polygon, Edges };
    Kind kind = Kind::Circle;
    // Circle.
    Vector2 center;
    float radius = 0.0f;
    // Polygon: a simple outline, any winding, convex or not. Edges: an open polyline.
    std::vector<Vector2> points;

    static Shape2D Circle(const Vector2& center, float radius) {
        Shape2D s;
        s.kind = Kind::Circle;
        s.center = center;
        s.radius = radius;
        return s;
    }
    static Shape2D Polygon(std::vector<Vector2> points) {
        Shape2D s;
        s.kind = Kind::Polygon;
        s.points = std::move(points);
        return s;
    }
    static Shape2D Edges(std::vector<Vector2> points) {
        Shape2D s;
        s.kind = Kind::Edges;
        s.points = std::move(points);
        return s;
    }
};

} // namespace engine
