#pragma once
// Box2D shapes for one collider outline, in body space: the outline itself
// when it is convex and small enough, else triangles by ear clipping, else
// (a self-crossing outline, with a warning) a fan over its convex hull.
// Repeated points are dropped first; an outline without area gets no shape.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

namespace engine {

class PolygonPieces {
public:
    // `owner` names the collider's object in warnings.
    static void Add(std::vector<b2Vec2> points, std::vector<std::unique_ptr<b2Shape>>& out, const char* owner);
};

} // namespace engine
