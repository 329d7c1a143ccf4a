/*
 * Checks planes and rays. A plane holds a unit normal and a distance such that Dot(normal, p) +
 * distance is 0 on the plane and positive on the side the normal points to.
 */
#include "engine/core/Plane.h"
#include "engine/core/Ray.h"
#include "engine/core/Ray2D.h"

#include <gtest/gtest.h>

using engine::Plane;
using engine::Ray;
using engine::Ray2D;
using engine::Vector2;
using engine::Vector3;

namespace {

// The normal of length 2 is normalised first. The distance is then -Dot(up, point) = -3, so a
// point at height 5 lies 5 - 3 = 2 above.
TEST(PlaneTest, FromNormalAndPoint) {
    Plane plane(Vector3(0.0f, 2.0f, 0.0f), Vector3(5.0f, 3.0f, 1.0f));
    EXPECT_TRUE(plane.normal == Vector3::up());
    EXPECT_FLOAT_EQ(plane.distance, -3.0f);
    EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(0.0f, 5.0f, 0.0f)), 2.0f);
    EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(0.0f, 1.0f, 0.0f)), -2.0f);
    EXPECT_TRUE(plane.GetSide(Vector3(0.0f, 4.0f, 0.0f)));
    EXPECT_FALSE(plane.GetSide(Vector3(0.0f, 2.0f, 0.0f)));
    EXPECT_TRUE(plane.ClosestPointOnPlane(Vector3(7.0f, 10.0f, -2.0f)) == Vector3(7.0f, 3.0f, -2.0f));
}

TEST(PlaneTest, FromThreePointsUsesCrossOfTheEdges) {
    Plane plane(Vector3::zero(), Vector3::forward(), Vector3::right());
    EXPECT_TRUE(plane.normal == Vector3::up()); // Cross(forward, right) == up
    EXPECT_FLOAT_EQ(plane.distance, 0.0f);
    plane.Flip();
    EXPECT_TRUE(plane.normal == Vector3::down());
}

TEST(PlaneTest, Raycast) {
    Plane ground(Vector3::up(), Vector3::zero());
    float enter = 0.0f;
    // The ray normalises its direction, so enter is a true length: 10, not 5.
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0.0f, 10.0f, 0.0f), Vector3(0.0f, -2.0f, 0.0f)), enter));
    EXPECT_FLOAT_EQ(enter, 10.0f);
    // A plane behind the ray returns false but leaves a negative enter; a parallel ray returns
    // false with exactly 0. Callers can tell the two apart.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0.0f, 10.0f, 0.0f), Vector3::up()), enter));
    EXPECT_LT(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0.0f, 10.0f, 0.0f), Vector3::right()), enter));
    EXPECT_EQ(enter, 0.0f);
}

TEST(RayTest, DirectionIsNormalisedAndGetPoint) {
    Ray ray(Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_TRUE(ray.direction() == Vector3::forward());
    EXPECT_TRUE(ray.GetPoint(2.0f) == Vector3(1.0f, 0.0f, 2.0f));
    ray.SetDirection(Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_TRUE(ray.direction() == Vector3::right());
    Ray2D flat(Vector2(0.0f, 1.0f), Vector2(0.0f, -4.0f));
    EXPECT_TRUE(flat.direction() == Vector2::down());
    // One unit up plus three units down ends at -2, since the direction's length of 4 was dropped.
    EXPECT_TRUE(flat.GetPoint(3.0f) == Vector2(0.0f, -2.0f));
}

} // namespace
