/*
 * Checks the geometry of Polygon2D in its own plane: containment, bounds, distances,
 * separating-axis collision, ray hits and push vectors. The cases lean on the unit square
 * primitive, whose corners lie at plus and minus 0.5 around the origin, so expected values can be
 * worked out by hand. SquareAt supplies shifted copies of it as vertex lists for the static
 * functions and the bounds test. The tests share no state and can run in any order.
 */
#include "framework/input/Polygon2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Ray;
using engine::Vector2;
using engine::Vector3;
using UniButton::EPolygonPrimitive;
using UniButton::Polygon2D;

namespace {

void ExpectNear(const Vector2& actual, const Vector2& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Shifts a copy of the primitive's vertices and keeps their order, which matters because
// containment depends on the winding.
Polygon2D::VertexList SquareAt(float dx, float dy) {
    Polygon2D::VertexList vertices = Polygon2D(EPolygonPrimitive::Square).Vertices();
    for (Vector2& v : vertices)
        v += Vector2(dx, dy);
    return vertices;
}

TEST(Polygon2DTest, ContainmentOnTheUnitSquareFollowsTheTolerance) {
    const Polygon2D square(EPolygonPrimitive::Square);
    struct Case {
        Vector2 point;
        float tolerance;
        bool inside;
    };
    // With zero tolerance the outline itself counts as outside. The point at x = 0.625 lies 0.125
    // beyond the right edge, a gap floats hold exactly, so a tolerance of 0.125 just lets it in
    // and 0.0625 does not.
    const Case cases[] = {
        {{0.0f, 0.0f}, 0.0f, true},    {{0.25f, -0.25f}, 0.0f, true},  {{0.5f, 0.0f}, 0.0f, false},
        {{0.5f, 0.0f}, 0.001f, true},  {{0.625f, 0.0f}, 0.125f, true}, {{0.625f, 0.0f}, 0.0625f, false},
        {{-0.5f, -0.5f}, 0.0f, false}, {{0.0f, 0.75f}, 0.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(square.ContainsAsConvex(c.point, c.tolerance), c.inside)
            << c.point.x << "," << c.point.y << " tolerance " << c.tolerance;

    // The primitive runs clockwise; adding its vertices from last to first reverses the winding.
    // Every edge then has its inner side facing out, so even the centre is rejected.
    Polygon2D counterClockwise;
    for (auto it = square.Vertices().rbegin(); it != square.Vertices().rend(); ++it)
        counterClockwise.AddVertex(*it);
    EXPECT_FALSE(counterClockwise.ContainsAsConvex({0.0f, 0.0f}, 0.0f));
    EXPECT_FALSE(counterClockwise.ContainsAsConvex({0.25f, 0.1f}, 0.0f));
}

TEST(Polygon2DTest, EmptyPolygonContainsEverythingWithZeroBounds) {
    const Polygon2D empty;
    // Without edges nothing can reject a point, so callers must not read a true result as proof
    // that an outline exists.
    EXPECT_TRUE(empty.ContainsAsConvex({1000.0f, -3.0f}, 0.0f));
    ExpectNear(empty.ComputeMin(), {0, 0});
    ExpectNear(empty.ComputeMax(), {0, 0});
    ExpectNear(empty.ComputeSize(), {0, 0});
}

TEST(Polygon2DTest, BoundsOfAnOffsetSquare) {
    Polygon2D polygon;
    for (const Vector2& v : SquareAt(2.0f, -1.0f))
        polygon.AddVertex(v);
    ExpectNear(polygon.ComputeMin(), {1.5f, -1.5f});
    ExpectNear(polygon.ComputeMax(), {2.5f, -0.5f});
    EXPECT_FLOAT_EQ(polygon.ComputeWidth(), 1.0f);
    EXPECT_FLOAT_EQ(polygon.ComputeHeight(), 1.0f);
}

TEST(Polygon2DTest, DistanceToTheOutlineKeepsTheFirstNearestEdge) {
    const Polygon2D square(EPolygonPrimitive::Square);
    struct Case {
        Vector2 point;
        float distance;
        Vector2 vector;
    };
    // A point inside has distance zero; outside, the vector leads from the point to the outline.
    // From (1.5, 1.5) the nearest spot is the corner (0.5, 0.5), giving (-1, -1) and a length of
    // sqrt(2).
    const Case cases[] = {
        {{0.1f, 0.2f}, 0.0f, {0.0f, 0.0f}},
        {{1.5f, 0.0f}, 1.0f, {-1.0f, 0.0f}},
        {{1.5f, 1.5f}, std::sqrt(2.0f), {-1.0f, -1.0f}},
        {{0.0f, -0.75f}, 0.25f, {0.0f, 0.25f}},
    };
    for (const Case& c : cases) {
        // Preset to a value no case expects, so the row with the inside point also proves that a
        // zero vector is written.
        Vector2 vector(9.0f, 9.0f);
        EXPECT_NEAR(square.DistancePointToPolygon(c.point, vector), c.distance, 1e-5f);
        ExpectNear(vector, c.vector);
    }
}

TEST(Polygon2DTest, DistanceVectorToASegmentClampsToItsEnds) {
    const Vector2 begin(0, 0), end(2, 0);
    ExpectNear(Polygon2D::DistanceVectorPointToSegment(begin, end, {-1, 1}), {1, -1});
    ExpectNear(Polygon2D::DistanceVectorPointToSegment(begin, end, {3, 1}), {-1, -1});
    ExpectNear(Polygon2D::DistanceVectorPointToSegment(begin, end, {1, 1}), {0, -1});
    // A segment of zero length acts as a single point; a NaN from dividing by its length would
    // fail here.
    ExpectNear(Polygon2D::DistanceVectorPointToSegment(begin, begin, {1, 1}), {-1, -1});
}

TEST(Polygon2DTest, SeparatingAxisTableForOffsetSquares) {
    const Polygon2D::VertexList a = SquareAt(0, 0);
    struct Case {
        float offset;
        Vector2 velocity;
        bool intersect;
        bool willIntersect;
        Vector2 translation;
    };
    // The vector moves the first square out of the second. At offset 0.9 they share 0.1, hence
    // -0.1 in x; at exactly 1.0 they touch, which counts as intersecting with nothing to move. In
    // the last row the squares are 0.5 apart, but a velocity of 0.6 carries the first one 0.1 into
    // the second, so only WillIntersect is true.
    const Case cases[] = {
        {0.9f, {0, 0}, true, true, {-0.1f, 0}},
        {1.0f, {0, 0}, true, true, {0, 0}},
        {1.01f, {0, 0}, false, false, {0, 0}},
        {1.5f, {0.6f, 0}, false, true, {-0.1f, 0}},
    };
    for (const Case& c : cases) {
        const auto result = Polygon2D::PolygonCollision(a, SquareAt(c.offset, 0), c.velocity);
        EXPECT_EQ(result.Intersect, c.intersect) << c.offset;
        EXPECT_EQ(result.WillIntersect, c.willIntersect) << c.offset;
        ExpectNear(result.MinimumTranslationVector, c.translation, 1e-4f);
    }
    Polygon2D square(EPolygonPrimitive::Square);
    EXPECT_TRUE(square.Overlaps(SquareAt(0.9f, 0.3f)));
    EXPECT_FALSE(square.Overlaps(SquareAt(0.0f, -1.2f)));
}

TEST(Polygon2DTest, EmptyOutlinesOverlapNothing) {
    const Polygon2D::VertexList empty;
    for (const auto& result : {Polygon2D::PolygonCollision(empty, SquareAt(0, 0), {0, 0}),
                               Polygon2D::PolygonCollision(SquareAt(0, 0), empty, {1, 0}),
                               Polygon2D::PolygonCollision(empty, empty, {0, 0})}) {
        EXPECT_FALSE(result.Intersect);
        EXPECT_FALSE(result.WillIntersect);
        ExpectNear(result.MinimumTranslationVector, {0, 0});
    }
}

TEST(Polygon2DTest, RaysThroughAndFromInsideTheSquare) {
    const Polygon2D square(EPolygonPrimitive::Square);
    const float inf = std::numeric_limits<float>::infinity();
    float t = 0;
    Vector2 hit, normal;

    // The left edge is met 1.5 from the origin of the ray. The normal (1, 0) points into the
    // square, not back at the ray.
    EXPECT_TRUE(square.Raycast(Ray({-2, 0, 0}, {1, 0, 0}), t, hit, normal, inf));
    EXPECT_FLOAT_EQ(t, 1.5f);
    ExpectNear(hit, {-0.5f, 0});
    ExpectNear(normal, {1, 0});

    // Raycast does not report the exit of a ray that starts inside; RaycastPerimeter does, at the
    // right edge, again with the normal pointing inward.
    EXPECT_FALSE(square.Raycast(Ray({0, 0, 0}, {1, 0, 0}), t, hit, normal, inf));
    EXPECT_TRUE(square.RaycastPerimeter(Ray({0, 0, 0}, {1, 0, 0}), t, hit, normal, inf));
    EXPECT_FLOAT_EQ(t, 0.5f);
    ExpectNear(hit, {0.5f, 0});
    ExpectNear(normal, {-1, 0});

    // Along the bottom edge's own line: that edge is parallel, the sides are
    // met at their corners.
    EXPECT_FALSE(
        Polygon2D::RayIntersectsSegment(Ray({-2, -0.5f, 0}, {1, 0, 0}), {0.5f, -0.5f}, {-0.5f, -0.5f}, t, inf));
    // A miss overwrites the 0.5 left from the previous hit with the largest float, not with the
    // infinite limit passed in.
    EXPECT_EQ(t, std::numeric_limits<float>::max());
}

TEST(Polygon2DTest, DiagonalRayTakesItsHitFromAnEdgeItMeets) {
    const Polygon2D square(EPolygonPrimitive::Square);
    const float inf = std::numeric_limits<float>::infinity();
    float t = 0;
    Vector2 hit, normal;
    // Enters through the left edge at (-0.5, -0.25), leaves through the right.
    ASSERT_TRUE(square.Raycast(Ray({-1, -0.5f, 0}, {2, 1, 0}), t, hit, normal, inf));
    ExpectNear(hit, {-0.5f, -0.25f});
    ExpectNear(normal, {1, 0});
    // The result is a length, the distance from (-1, -0.5) to the hit; as a multiple of the
    // direction (2, 1) it would be 0.25.
    EXPECT_NEAR(t, std::sqrt(0.25f + 0.0625f), 1e-5f);

    // Within tmax only the first crossing; beyond it the hit stays unset.
    EXPECT_TRUE(square.Raycast(Ray({-2, 0, 0}, {1, 0, 0}), t, hit, normal, 1.0f));
    EXPECT_EQ(t, std::numeric_limits<float>::max());
    ExpectNear(hit, {-2, 0});
}

TEST(Polygon2DTest, PushVectorsIntoBoundsAndAlongADirection) {
    const Vector2 min(-1, -1), max(1, 1);
    // The point at x = -3 needs +2 and the one at x = 2 needs -1; the larger push wins and they
    // are not added up.
    ExpectNear(Polygon2D::ComputePushVectorToKeepInsideBounds({{2, 0}, {-3, 0.5f}}, min, max), {2, 0});
    // A positive skin widens the box to 1.5 on each side, so x = -3 now needs 1.5.
    ExpectNear(Polygon2D::ComputePushVectorToKeepInsideBounds({{2, 0}, {-3, 0.5f}}, min, max, 0.5f), {1.5f, 0});
    // A negative skin that crosses over shrinks the box to a point, never inverts it.
    ExpectNear(Polygon2D::ComputePushVectorToKeepInsideBounds({{1, 0}}, min, max, -1.5f), {-0.5f, 0});
    ExpectNear(Polygon2D::ComputePushVectorToKeepInsideBounds({{0, 0}}, min, max), {0, 0});

    const Polygon2D square(EPolygonPrimitive::Square);
    EXPECT_FLOAT_EQ(square.ComputePushDistanceAlongADirectionToGetInsidePolygon({1, 0}, {0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(square.ComputePushDistanceAlongADirectionToGetInsidePolygon({1, 0}, {-2, 0}), 1.5f);
    // The points need 1.5, 0.5 and 0; the largest distance brings them all in.
    ExpectNear(square.ComputePushVectorAlongDirectionToGetInsidePolygon({1, 0}, {{-2, 0}, {-1, 0.2f}, {0, 0}}),
               {1.5f, 0});
    // The distance of 0.5 is multiplied by the direction as given, so (2, 0) yields (1, 0). Pass a
    // unit direction to get a push of exactly the distance.
    ExpectNear(square.ComputePushVectorAlongDirectionToGetInsidePolygon({2, 0}, {{-1, 0}}), {1, 0});
}

} // namespace
