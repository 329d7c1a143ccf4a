/*
 * Implements polygon geometry on an ordered vertex list whose last vertex joins back to the first.
 * Containment and outline distance both rest on the half-plane test IsInHalfSpace, and distances
 * on the point-to-segment vector. The overlap test projects both outlines onto the perpendiculars
 * of their edges and compares the intervals. The ray queries share one edge walk,
 * CastAgainstEdges, and the directional push combines containment with a ray cast. Nothing checks
 * winding or convexity, so callers must supply what each operation expects.
 */
#include "framework/input/Polygon2D.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

#include <cmath>
#include <limits>

namespace UniButton {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {
// The value of t when a ray meets nothing, so that each real hit compares as nearer.
constexpr float LARGEST = std::numeric_limits<float>::max();

Vector2 XY(const Vector3& v) {
    return {v.x, v.y};
}

// Per axis, keeps the candidate component whose magnitude is strictly larger.
void KeepLarger(Vector2& kept, const Vector2& candidate) {
    // Magnitudes are compared but the signed value is kept: -3 replaces 2, while -2 does not.
    if (std::fabs(candidate.x) > std::fabs(kept.x))
        kept.x = candidate.x;
    if (std::fabs(candidate.y) > std::fabs(kept.y))
        kept.y = candidate.y;
}
} // namespace

// A value other than Square leaves the vertices as they were.
void Polygon2D::MakeInto(EPolygonPrimitive primitive) {
    if (primitive == EPolygonPrimitive::Square)
        MakeIntoASquare();
}

// Replaces the present vertices with a clockwise outline from the lower left corner, the winding
// that ContainsAsConvex needs.
void Polygon2D::MakeIntoASquare() {
    vertices.clear();
    vertices.push_back({-0.5f, -0.5f});
    vertices.push_back({-0.5f, 0.5f});
    vertices.push_back({0.5f, 0.5f});
    vertices.push_back({0.5f, -0.5f});
}

bool Polygon2D::ContainsAsConvex(const Vector2& point, float tolerance) const {
    const std::size_t n = vertices.size();
    // Each edge is passed backwards, from vertex i to vertex i - 1, because IsInHalfSpace accepts
    // the left side and the inside of a clockwise polygon lies on the right. The index i % n
    // closes the outline. For the unit square's centre and its left side, d is (0, -1) and w is
    // (0.5, -0.5), giving a cross product of 0.5, which is inside.
    for (std::size_t i = 1; i <= n; ++i)
        if (!IsInHalfSpace(vertices[i % n], vertices[i - 1], point, tolerance))
            return false;
    return true;
}

bool Polygon2D::IsInHalfSpace(const Vector2& begin, const Vector2& end, const Vector2& point, float tolerance) {
    const Vector2 d = end - begin;
    const Vector2 w = point - begin;
    // The cross product of d and w is positive to the left of the edge, zero on its line and
    // negative to the right.
    if (d.x * w.y - d.y * w.x > 0.0f)
        return true;
    if (!(tolerance > 0.0f))
        return false;
    // The distance is taken to the segment, not to its endless line, so corners are rounded: with
    // tolerance 0.1 the unit square takes in (0.55, 0.55), about 0.07 from the corner.
    return DistanceVectorPointToSegment(begin, end, point).magnitude() <= tolerance;
}

Vector2 Polygon2D::DistanceVectorPointToSegment(const Vector2& begin, const Vector2& end, const Vector2& point) {
    const Vector2 d = end - begin;
    const Vector2 w = point - begin;
    const float lengthSquared = d.sqrMagnitude();
    // A segment of no length is treated as a point, which also avoids dividing by zero below.
    if (lengthSquared == 0.0f)
        return begin - point;
    // t is the position of the point's projection along the segment, 0 at begin and 1 at end;
    // outside that range the nearer end point is the answer. For a segment from (0, 0) to (2, 0)
    // and the point (1, 3), t is 0.5 and the result is (0, -3).
    const float t = Vector2::Dot(w, d) / lengthSquared;
    if (t < 0.0f)
        return begin - point;
    if (t > 1.0f)
        return end - point;
    return (begin + d * t) - point;
}

float Polygon2D::DistancePointToSegment(const Vector2& begin, const Vector2& end, const Vector2& point) {
    return DistanceVectorPointToSegment(begin, end, point).magnitude();
}

float Polygon2D::DistancePointToSegment(const Vector2& begin, const Vector2& end, const Vector2& point,
                                        Vector2& distanceVector) {
    distanceVector = DistanceVectorPointToSegment(begin, end, point);
    return distanceVector.magnitude();
}

// Here edges are passed forwards, so IsInHalfSpace is true when the point lies outside that edge,
// and only such edges are measured. For the unit square and (2, 0) only the right side qualifies,
// giving the vector (-1.5, 0) and the distance 1.5. A point exactly on the outline gives 0,
// although ContainsAsConvex with tolerance 0 does not count it as inside. An empty list also gives
// 0.
float Polygon2D::DistancePointToConvexBounds(const Vector2& point, const VertexList& vertices,
                                             Vector2& distanceVector) {
    const std::size_t n = vertices.size();
    float best = Mathf::Infinity;
    bool outside = false;
    Vector2 bestVector;
    for (std::size_t k = 0; k < n; ++k) {
        const Vector2& begin = vertices[k];
        const Vector2& end = vertices[(k + 1) % n];
        if (!IsInHalfSpace(begin, end, point, 0.0f))
            continue;
        outside = true;
        const Vector2 candidate = DistanceVectorPointToSegment(begin, end, point);
        const float length = candidate.magnitude();
        if (length < best) {
            best = length;
            bestVector = candidate;
        }
    }
    if (!outside) {
        distanceVector = Vector2::zero();
        return 0.0f;
    }
    distanceVector = bestVector;
    return bestVector.magnitude();
}

float Polygon2D::DistancePointToPolygon(const Vector2& point) const {
    Vector2 ignored;
    return DistancePointToConvexBounds(point, vertices, ignored);
}

float Polygon2D::DistancePointToPolygon(const Vector2& point, Vector2& distanceVector) const {
    return DistancePointToConvexBounds(point, vertices, distanceVector);
}

// Intersect describes the outlines where they stand, WillIntersect the same test with A swept
// along velocity. Both start true and one separating axis clears them. The axis with the smallest
// overlap gives the translation: for unit squares with A at the origin and B centred at (0.8, 0),
// the x overlap is 0.2 and the y overlap 1, so with no velocity the vector is (-0.2, 0).
PolygonCollisionResult Polygon2D::PolygonCollision(const VertexList& a, const VertexList& b, const Vector2& velocity) {
    PolygonCollisionResult result;
    // Empty outlines overlap nothing (the projection would have no first vertex).
    if (a.empty() || b.empty()) {
        // The static flag limits the warning to once per run, however often the test is called.
        static bool logged = false;
        if (!logged) {
            logged = true;
            engine::LogWarning("Polygon2D : overlap test with an empty polygon; it overlaps nothing");
        }
        return result;
    }
    result.Intersect = true;
    result.WillIntersect = true;
    float minimumDistance = Mathf::Infinity;
    Vector2 translationAxis;
    // Points from B's centre to A's and later decides which way the translation axis faces.
    const Vector2 centreOffset = XY(ComputeCenter(a) - ComputeCenter(b));
    const std::size_t count = a.size() + b.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Indices below a.size() walk A's edges and the rest walk B's, since either outline may
        // supply the separating axis.
        const VertexList& owner = index < a.size() ? a : b;
        const std::size_t k = index < a.size() ? index : index - a.size();
        const Vector2 edge = owner[(k + 1) % owner.size()] - owner[k];
        // Unit length makes the projected intervals true distances, so overlaps on different axes
        // can be compared.
        Vector2 axis = Vector2(-edge.y, edge.x).normalized();

        float minA = 0, maxA = 0, minB = 0, maxB = 0;
        ProjectPolygon(axis, a, minA, maxA);
        ProjectPolygon(axis, b, minB, maxB);
        // Only a positive gap separates, so outlines that merely touch count as intersecting.
        if (IntervalDistance(minA, maxA, minB, maxB) > 0.0f)
            result.Intersect = false;

        // Stretches A's interval over its whole movement rather than shifting it: 0 to 1 with a
        // projection of 3 becomes 0 to 4, so a fast A cannot jump past B. This must follow the
        // Intersect test, which needs the unmoved interval.
        const float velocityProjection = Vector2::Dot(axis, velocity);
        if (velocityProjection < 0.0f)
            minA += velocityProjection;
        else
            maxA += velocityProjection;
        float distance = IntervalDistance(minA, maxA, minB, maxB);
        if (distance > 0.0f)
            result.WillIntersect = false;

        if (!result.Intersect && !result.WillIntersect)
            return PolygonCollisionResult{};

        distance = std::fabs(distance);
        if (distance < minimumDistance) {
            minimumDistance = distance;
            translationAxis = axis;
            // An edge's perpendicular may face either way; the flip makes the translation move A
            // away from B.
            if (Vector2::Dot(centreOffset, translationAxis) < 0.0f)
                translationAxis = -translationAxis;
        }
    }
    if (result.WillIntersect)
        result.MinimumTranslationVector = translationAxis * minimumDistance;
    return result;
}

// With zero velocity the swept test equals the static one; shared edges count as overlap.
bool Polygon2D::Overlaps(const VertexList& other) const {
    return PolygonCollision(vertices, other, Vector2::zero()).Intersect;
}

void Polygon2D::ProjectPolygon(const Vector2& axis, const VertexList& vertices, float& min, float& max) {
    if (vertices.empty())
        return;
    // Starting both ends at the first vertex is what allows the else below: a value under min
    // cannot also be over max. An empty list leaves min and max untouched.
    min = max = Vector2::Dot(axis, vertices[0]);
    for (const Vector2& vertex : vertices) {
        const float d = Vector2::Dot(vertex, axis);
        if (d < min)
            min = d;
        else if (d > max)
            max = d;
    }
}

// Positive is the gap, zero is touching and negative is an overlap: 0 to 2 against 3 to 5 gives 1,
// and 0 to 4 against 3 to 5 gives -1.
float Polygon2D::IntervalDistance(float minA, float maxA, float minB, float maxB) {
    return minA < minB ? minB - maxA : minA - maxB;
}

// This is the mean of the vertices, not the centre of area, so closely spaced vertices pull it
// towards them.
Vector3 Polygon2D::ComputeCenter(const VertexList& vertices) {
    if (vertices.empty())
        return Vector3::zero();
    Vector2 sum;
    for (const Vector2& vertex : vertices)
        sum += vertex;
    sum /= static_cast<float>(vertices.size());
    return {sum.x, sum.y, 0.0f};
}

// Solves for t along the ray and s along the segment, with s from 0 at pt0 to 1 at pt1, both ends
// included. A ray from (0, 0) along (1, 0) and the segment from (2, -1) to (2, 1) give den -2, t 2
// and s 0.5. t counts multiples of the ray's direction.
bool Polygon2D::RayIntersectsSegment(const engine::Ray& ray, const Vector2& pt0, const Vector2& pt1, float& t,
                                     float tmax) {
    const Vector2 direction = XY(ray.direction());
    const Vector2 segment = pt1 - pt0;
    const Vector2 perp(-segment.y, segment.x);
    const float den = Vector2::Dot(direction, perp);
    // A den near zero means the ray runs parallel to the segment, and dividing by it would be
    // meaningless; a ray lying along the segment is a miss too.
    if (den >= -Mathf::Epsilon && den <= Mathf::Epsilon) {
        t = LARGEST;
        return false;
    }
    const Vector2 d = pt0 - XY(ray.origin());
    t = Vector2::Dot(perp, d) / den;
    const float s = Vector2::Dot(Vector2(-direction.y, direction.x), d) / den;
    return t >= 0.0f && t <= tmax && s >= 0.0f && s <= 1.0f;
}

// Walks the edges once, keeping the nearest hit within tmax and counting crossings. The Perimeter
// form succeeds on such a hit; the other form judges by parity, so a ray through the unit square
// succeeds with 2 crossings from outside and fails with 1 from inside.
template <bool Perimeter>
bool Polygon2D::CastAgainstEdges(const engine::Ray& ray, float& t, Vector2& hitPoint, Vector2& normal,
                                 float tmax) const {
    // These values remain when no edge gives a hit: the largest float, the ray's origin and its
    // direction.
    t = LARGEST;
    hitPoint = XY(ray.origin());
    normal = XY(ray.direction());
    int crossings = 0;
    bool hitWithin = false;
    const std::size_t n = vertices.size();
    // j trails i by one vertex and starts at the last, so the closing edge comes first. With no
    // vertices n - 1 wraps round, but the loop body never runs.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        float distance = 0.0f;
        // The edge is tested without a limit so that the parity also counts crossings beyond tmax.
        if (!RayIntersectsSegment(ray, vertices[j], vertices[i], distance, Mathf::Infinity))
            continue;
        ++crossings;
        // A perimeter cast ignores an edge met at distance 0, so a ray starting on the outline
        // does not hit the edge it starts on.
        if (Perimeter && !(distance > 0.0f))
            continue;
        // Only an edge the ray really meets may give the hit.
        if (distance <= tmax && distance < t) {
            t = distance;
            hitPoint = XY(ray.GetPoint(t));
            // The edge is taken from the current vertex back to the previous one, so on a
            // clockwise outline the normal faces inwards: the square's left side gives the edge
            // (0, -1) and the normal (1, 0).
            const Vector2 edge = vertices[j] - vertices[i];
            normal = Vector2(-edge.y, edge.x).normalized();
            hitWithin = true;
        }
    }
    if (Perimeter)
        return hitWithin;
    return crossings > 0 && crossings % 2 == 0;
}

bool Polygon2D::Raycast(const engine::Ray& ray, float& t, Vector2& hitPoint, Vector2& normal, float tmax) const {
    return CastAgainstEdges<false>(ray, t, hitPoint, normal, tmax);
}

bool Polygon2D::Raycast(const engine::Ray& ray, Vector2& hitPoint, float tmax) const {
    float t;
    Vector2 normal;
    return Raycast(ray, t, hitPoint, normal, tmax);
}

bool Polygon2D::Raycast(const engine::Ray& ray, float& t, float tmax) const {
    Vector2 hitPoint, normal;
    return Raycast(ray, t, hitPoint, normal, tmax);
}

bool Polygon2D::RaycastPerimeter(const engine::Ray& ray, float& t, Vector2& hitPoint, Vector2& normal,
                                 float tmax) const {
    return CastAgainstEdges<true>(ray, t, hitPoint, normal, tmax);
}

bool Polygon2D::RaycastPerimeter(const engine::Ray& ray, Vector2& hitPoint, float tmax) const {
    float t;
    Vector2 normal;
    return RaycastPerimeter(ray, t, hitPoint, normal, tmax);
}

bool Polygon2D::RaycastPerimeter(const engine::Ray& ray, float& t, float tmax) const {
    Vector2 hitPoint, normal;
    return RaycastPerimeter(ray, t, hitPoint, normal, tmax);
}

// Each axis is handled alone, and the push is what to add to the vertex: with bounds 0 to 10, x =
// -2 gives 2 and x = 12 gives -2.
Vector2 Polygon2D::ComputePushVectorToKeepInsideBounds(const Vector2& vertex, const Vector2& min, const Vector2& max) {
    Vector2 push;
    if (vertex.x < min.x)
        push.x = min.x - vertex.x;
    else if (vertex.x > max.x)
        push.x = max.x - vertex.x;
    if (vertex.y < min.y)
        push.y = min.y - vertex.y;
    else if (vertex.y > max.y)
        push.y = max.y - vertex.y;
    return push;
}

Vector2 Polygon2D::ComputePushVectorToKeepInsideBounds(const VertexList& vertices, const Vector2& min,
                                                       const Vector2& max) {
    Vector2 push;
    // Vertices that overshoot on opposite sides are not balanced: x pushes of 3 and -1 give 3.
    for (const Vector2& vertex : vertices)
        KeepLarger(push, ComputePushVectorToKeepInsideBounds(vertex, min, max));
    return push;
}

Vector2 Polygon2D::ComputePushVectorToKeepInsideBounds(const VertexList& vertices, const Vector2& min,
                                                       const Vector2& max, float skinThickness) {
    const Vector2 widenedMin = min - Vector2(skinThickness, skinThickness);
    const Vector2 widenedMax = max + Vector2(skinThickness, skinThickness);
    // A negative skin narrows the bounds and can make the corners cross, so they are sorted again:
    // 0 to 2 with skin -3 becomes 3 and -1, then -1 to 3.
    return ComputePushVectorToKeepInsideBounds(vertices, Vector2::Min(widenedMin, widenedMax),
                                               Vector2::Max(widenedMin, widenedMax));
}

// The bounds are this polygon's axis-aligned box, not its outline. An empty polygon has a box of
// zero size at the origin.
Vector2 Polygon2D::ComputePushVectorToKeepInsideBounds(const VertexList& others) const {
    return ComputePushVectorToKeepInsideBounds(others, ComputeMin(), ComputeMax());
}

Vector2 Polygon2D::ComputePushVectorToKeepInsideBounds(const VertexList& others, float skinThickness) const {
    return ComputePushVectorToKeepInsideBounds(others, ComputeMin(), ComputeMax(), skinThickness);
}

// 0 means either that the vertex is already inside or that the ray gives no pass through the
// polygon; the caller cannot tell which.
float Polygon2D::ComputePushDistanceAlongADirectionToGetInsidePolygon(const Vector2& direction,
                                                                      const Vector2& vertex) const {
    if (ContainsAsConvex(vertex, 0.0f))
        return 0.0f;
    float t = 0.0f;
    if (Raycast(engine::Ray(Vector3(vertex), Vector3(direction)), t, Mathf::Infinity))
        return t;
    return 0.0f;
}

// The vertex with the farthest way to go sets the push for the whole list, and vertices whose ray
// misses add nothing. With a direction of unit length, kept is a distance.
Vector2 Polygon2D::ComputePushVectorAlongDirectionToGetInsidePolygon(const Vector2& direction,
                                                                     const VertexList& others) const {
    float kept = 0.0f;
    for (const Vector2& vertex : others) {
        const float distance = ComputePushDistanceAlongADirectionToGetInsidePolygon(direction, vertex);
        if (std::fabs(distance) > std::fabs(kept))
            kept = distance;
    }
    return direction * kept;
}

Vector2 Polygon2D::ComputeMin() const {
    // Without this case the infinite starting value would be returned and spoil the width and
    // height; ComputeMax does the same, so an empty polygon measures 0 by 0.
    if (vertices.empty())
        return Vector2::zero();
    Vector2 min(Mathf::Infinity, Mathf::Infinity);
    for (const Vector2& vertex : vertices)
        min = Vector2::Min(min, vertex);
    return min;
}

Vector2 Polygon2D::ComputeMax() const {
    if (vertices.empty())
        return Vector2::zero();
    Vector2 max(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector2& vertex : vertices)
        max = Vector2::Max(max, vertex);
    return max;
}

} // namespace UniButton
