/*
 * Checks quaternion rotations in a left-handed system, with angles in degrees. The expected values
 * are mostly built from single-axis turns, whose direction the first test fixes, so a failure
 * there is the one to look at first. Products apply the right operand first. Results are compared
 * either by the vectors they produce or as rotations, because two quaternions of opposite sign
 * describe the same turn.
 */
#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Quaternion;
using engine::Vector3;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Rotations equal up to sign.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    // For unit quaternions the dot product is 1 when they are equal and -1 when one is the
    // negative of the other; both mean the same rotation.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, 1e-5f);
}

// Fixes the sense of a positive angle: about up, forward turns to right. With a right-handed rule
// each of these results would point the opposite way.
TEST(QuaternionTest, LeftHandedPositiveRotations) {
    ExpectNear(Quaternion::AngleAxis(90.0f, Vector3::up()) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::AngleAxis(90.0f, Vector3::forward()) * Vector3::right(), Vector3::up());
    ExpectNear(Quaternion::AngleAxis(90.0f, Vector3::right()) * Vector3::up(), Vector3::forward());
}

// The turns apply about fixed axes: 60 about z, then 30 about x, then 45 about y. In the product
// the first turn stands rightmost.
TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    Vector3 v(0.3f, -1.2f, 2.0f);
    Quaternion euler = Quaternion::Euler(30.0f, 45.0f, 60.0f);
    Vector3 stepwise =
        Quaternion::AngleAxis(45.0f, Vector3::up()) *
        (Quaternion::AngleAxis(30.0f, Vector3::right()) * (Quaternion::AngleAxis(60.0f, Vector3::forward()) * v));
    ExpectNear(euler * v, stepwise);
    ExpectSameRotation(euler, Quaternion::AngleAxis(45.0f, Vector3::up()) *
                                  Quaternion::AngleAxis(30.0f, Vector3::right()) *
                                  Quaternion::AngleAxis(60.0f, Vector3::forward()));
}

TEST(QuaternionTest, EulerOfVectorMatchesEulerOfFloats) {
    ExpectSameRotation(Quaternion::Euler(Vector3(10.0f, 20.0f, 30.0f)), Quaternion::Euler(10.0f, 20.0f, 30.0f));
}

TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
    // Each pair holds the input angles and the expected ones. Negative angles and full turns wrap,
    // so -30 becomes 330 and 450 becomes 90. All x values stay within 90 degrees of zero, where
    // the three angles are unique.
    const Vector3 cases[][2] = {
        {{30.0f, 45.0f, 60.0f}, {30.0f, 45.0f, 60.0f}},     {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 90.0f, 0.0f}, {0.0f, 90.0f, 0.0f}},         {{-30.0f, -45.0f, -60.0f}, {330.0f, 315.0f, 300.0f}},
        {{10.0f, 200.0f, 300.0f}, {10.0f, 200.0f, 300.0f}}, {{80.0f, 5.0f, 170.0f}, {80.0f, 5.0f, 170.0f}},
        {{0.0f, 0.0f, 450.0f}, {0.0f, 0.0f, 90.0f}},        {{0.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        Vector3 angles = Quaternion::Euler(c[0]).eulerAngles();
        ExpectNear(angles, c[1], 2e-3f);
        EXPECT_GE(angles.x, 0.0f);
        EXPECT_LT(angles.x, 360.0f);
        EXPECT_GE(angles.y, 0.0f);
        EXPECT_LT(angles.y, 360.0f);
        EXPECT_GE(angles.z, 0.0f);
        EXPECT_LT(angles.z, 360.0f);
    }
}

// With x past 90 another set of angles describes the same turn, and at exactly 90 or -90 the y and
// z turns share one axis. The angles may thus differ from the input, so the rotations are compared
// instead.
TEST(QuaternionTest, EulerAnglesOfAnyRotationRebuildTheSameRotation) {
    const Vector3 cases[] = {
        {100.0f, 0.0f, 0.0f}, {90.0f, 30.0f, 10.0f}, {-90.0f, 0.0f, 45.0f}, {170.0f, 20.0f, 200.0f}};
    for (const Vector3& c : cases) {
        Quaternion q = Quaternion::Euler(c);
        ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q);
    }
}

TEST(QuaternionTest, IdentityAndInverse) {
    Vector3 v(1.0f, 2.0f, 3.0f);
    ExpectNear(Quaternion::identity() * v, v);
    Quaternion q = Quaternion::Euler(12.0f, 34.0f, 56.0f);
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity());
}

TEST(QuaternionTest, CompositionAppliesRightOperandFirst) {
    Quaternion yaw = Quaternion::AngleAxis(90.0f, Vector3::up());
    Quaternion pitch = Quaternion::AngleAxis(90.0f, Vector3::right());
    Vector3 v = Vector3::forward();
    ExpectNear((yaw * pitch) * v, yaw * (pitch * v));
    // The pitch comes first and takes forward to down, which the yaw about the vertical leaves
    // alone. In the other order the result would be right.
    ExpectNear((yaw * pitch) * v, Vector3::down());
}

// The rotation takes forward onto the direction and keeps the right axis level.
TEST(QuaternionTest, LookRotationPointsForwardAlongTheDirection) {
    Vector3 direction = Vector3(1.0f, 2.0f, 3.0f).normalized();
    Quaternion q = Quaternion::LookRotation(direction);
    ExpectNear(q * Vector3::forward(), direction);
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f); // no roll
    ExpectNear(Quaternion::LookRotation(Vector3::right()).eulerAngles(), Vector3(0.0f, 90.0f, 0.0f), 1e-3f);
    // Looking straight up is the awkward case: the direction is parallel to the up vector, so
    // their cross product is zero and gives no right axis.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    // A zero direction gives no way to look, and the result is identity instead of NaN.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
}

TEST(QuaternionTest, FromToRotationTurnsFromOntoTo) {
    ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3(1.0f, 1.0f, 0.0f)) * Vector3::up(),
               Vector3(1.0f, 1.0f, 0.0f).normalized());
    // Opposite vectors have a zero cross product, and any perpendicular axis would do for the half
    // turn. Hence the test checks where the vector lands, not which rotation was picked.
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down());
    ExpectSameRotation(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()),
                       Quaternion::AngleAxis(90.0f, Vector3::up()));
}

TEST(QuaternionTest, AngleAndRotateTowards) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::AngleAxis(90.0f, Vector3::up());
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(b, b), 0.0f, 1e-6f);
    Quaternion step = Quaternion::RotateTowards(a, b, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(a, step), 30.0f, 1e-2f);
    // A step of 200 is more than the 90 degrees left, so the result is the target itself without
    // overshoot.
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 200.0f) == b);
}

TEST(QuaternionTest, SlerpAndLerpInterpolateAlongTheShortArc) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::AngleAxis(90.0f, Vector3::up());
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45.0f, Vector3::up()));
    // Slerp clamps the factor, so 2 stops at b, while the unclamped version goes on to 2 * 90 =
    // 180 degrees.
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::AngleAxis(180.0f, Vector3::up()));
    // Lerp agrees with Slerp at the halfway point, because the normalised sum of two unit
    // quaternions bisects the angle between them.
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::AngleAxis(45.0f, Vector3::up()));
    // The negated b is the same rotation but lies on the far side of the sphere. Without a sign
    // flip the halfway point would be 225 degrees instead of 45.
    Quaternion negatedB(-b.x, -b.y, -b.z, -b.w);
    ExpectSameRotation(Quaternion::Slerp(a, negatedB, 0.5f), Quaternion::AngleAxis(45.0f, Vector3::up()));
}

TEST(QuaternionTest, ToAngleAxisAndNormalized) {
    float angle = 0.0f;
    Vector3 axis;
    // The axis goes in with length 2 and comes back as a unit vector, and the angle is not
    // affected by that length.
    Quaternion::AngleAxis(70.0f, Vector3(0.0f, 2.0f, 0.0f)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    ExpectNear(axis, Vector3::up());
    Quaternion q(0.0f, 2.0f, 0.0f, 2.0f);
    EXPECT_NEAR(Quaternion::Dot(q.normalized(), q.normalized()), 1.0f, 1e-6f);
}

} // namespace
