#pragma once
// A list of 2D vertices (x right, y up) and the plane geometry on it:
// containment with a tolerance, distances, a separating-axis overlap test,
// rays against the outline and push vectors. The "AsConvex" operations, the
// distance to the outline and the built-in square take the polygon to be
// convex and wound clockwise, so the inside lies right of every edge.
#include "framework/input/PolygonCollisionResult.h"

#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace UniButton {

enum class EPolygonPrimitive { Square = 0 };

class Polygon2D {
public:
    using VertexList = std::vector<engine::Vector2>;

    Polygon2D() = default;
    explicit Polygon2D(EPolygonPrimitive primitive) { MakeInto(primitive); }

    void MakeInto(EPolygonPrimitive primitive);
    // (-0.5, -0.5), (-0.5, 0.5), (0.5, 0.5), (0.5, -0.5).
    void MakeIntoASquare();

    VertexList& Vertices() { return vertices; }
    const VertexList& Vertices() const { return vertices; }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    void Clear() { vertices.clear(); }
    void AddVertex(const engine::Vector2& vertex) { vertices.push_back(vertex); }

    // On an edge is outside with tolerance 0; a positive tolerance takes in
    // points that close to an edge. No vertex: everything is inside.
    bool ContainsAsConvex(const engine::Vector2& point, float tolerance) const;
    // Strictly left of begin -> end, or within the tolerance of the segment.
    static bool IsInHalfSpace(const engine::Vector2& begin, const engine::Vector2& end, const engine::Vector2& point,
                              float tolerance);

    // From the point to the nearest point of the segment.
    static engine::Vector2 DistanceVectorPointToSegment(const engine::Vector2& begin, const engine::Vector2& end,
                                                        const engine::Vector2& point);
    static float DistancePointToSegment(const engine::Vector2& begin, const engine::Vector2& end,
                                        const engine::Vector2& point);
    static float DistancePointToSegment(const engine::Vector2& begin, const engine::Vector2& end,
                                        const engine::Vector2& point, engine::Vector2& distanceVector);
    // 0 and a zero vector inside; else the nearest outer edge (the first of equals).
    static float DistancePointToConvexBounds(const engine::Vector2& point, const VertexList& vertices,
                                             engine::Vector2& distanceVector);
    float DistancePointToPolygon(const engine::Vector2& point) const;
    float DistancePointToPolygon(const engine::Vector2& point, engine::Vector2& distanceVector) const;

    // Separating axes; the translation vector points from B towards A. An
    // empty list overlaps nothing.
    static PolygonCollisionResult PolygonCollision(const VertexList& a, const VertexList& b,
                                                   const engine::Vector2& velocity);
    bool Overlaps(const VertexList& other) const;
    static void ProjectPolygon(const engine::Vector2& axis, const VertexList& vertices, float& min, float& max);
    static float IntervalDistance(float minA, float maxA, float minB, float maxB);
    static engine::Vector3 ComputeCenter(const VertexList& vertices);

    // Only x and y of the ray are used; t is written even on a miss.
    static bool RayIntersectsSegment(const engine::Ray& ray, const engine::Vector2& pt0, const engine::Vector2& pt1,
                                     float& t, float tmax);
    // True when the ray crosses the outline an even, non-zero number of
    // times: it starts outside and passes through.
    bool Raycast(const engine::Ray& ray, float& t, engine::Vector2& hitPoint, engine::Vector2& normal,
                 float tmax) const;
    bool Raycast(const engine::Ray& ray, engine::Vector2& hitPoint, float tmax) const;
    bool Raycast(const engine::Ray& ray, float& t, float tmax) const;
    // The nearest edge hit ahead, whatever the parity (hits from inside too).
    bool RaycastPerimeter(const engine::Ray& ray, float& t, engine::Vector2& hitPoint, engine::Vector2& normal,
                          float tmax) const;
    bool RaycastPerimeter(const engine::Ray& ray, engine::Vector2& hitPoint, float tmax) const;
    bool RaycastPerimeter(const engine::Ray& ray, float& t, float tmax) const;

    static engine::Vector2 ComputePushVectorToKeepInsideBounds(const engine::Vector2& vertex,
                                                               const engine::Vector2& min, const engine::Vector2& max);
    // Per axis, the largest single push among the vertices.
    static engine::Vector2 ComputePushVectorToKeepInsideBounds(const VertexList& vertices, const engine::Vector2& min,
                                                               const engine::Vector2& max);
    static engine::Vector2 ComputePushVectorToKeepInsideBounds(const VertexList& vertices, const engine::Vector2& min,
                                                               const engine::Vector2& max, float skinThickness);
    engine::Vector2 ComputePushVectorToKeepInsideBounds(const VertexList& others) const;
    engine::Vector2 ComputePushVectorToKeepInsideBounds(const VertexList& others, float skinThickness) const;
    float ComputePushDistanceAlongADirectionToGetInsidePolygon(const engine::Vector2& direction,
                                                               const engine::Vector2& vertex) const;
    engine::Vector2 ComputePushVectorAlongDirectionToGetInsidePolygon(const engine::Vector2& direction,
                                                                      const VertexList& others) const;

    engine::Vector2 ComputeMin() const;
    engine::Vector2 ComputeMax() const;
    float ComputeWidth() const { return ComputeMax().x - ComputeMin().x; }
    float ComputeHeight() const { return ComputeMax().y - ComputeMin().y; }
    engine::Vector2 ComputeSize() const { return {ComputeWidth(), ComputeHeight()}; }

    static engine::Vector2 RightPerp(const engine::Vector2& v) { return {-v.y, v.x}; }
    static engine::Vector2 LeftPerp(const engine::Vector2& v) { return {v.y, -v.x}; }

private:
    template <bool Perimeter>
    bool CastAgainstEdges(const engine::Ray& ray, float& t, engine::Vector2& hitPoint, engine::Vector2& normal,
                          float tmax) const;

    VertexList vertices;
};

} // namespace UniButton
