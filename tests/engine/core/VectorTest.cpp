/*
 * Checks the vector types and their helper functions with small inputs whose results can be worked
 * out by hand. Most comparisons use the vectors' own ==, which accepts a small distance, so the
 * first test, which pins that tolerance, underlies the others. Scalar results are compared with
 * explicit tolerances where rounding is expected, and degenerate inputs such as zero vectors have
 * cases of their own.
 */
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <gtest/gtest.h>

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

TEST(VectorTest, EqualityUsesASquaredDistanceOfOneEMinusTen) {
    // An offset of 5e-6 squares to 2.5e-11, below 1e-10, and counts as equal; 2e-5 squares to
    // 4e-10 and does not.
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0f, 2.0f, 3.0f + 5e-6f));
    EXPECT_FALSE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0f, 2.0f, 3.0f + 2e-5f));
    EXPECT_TRUE(Vector2(1.0f, 2.0f) != Vector2(1.0f, 2.1f));
    EXPECT_TRUE(Vector4(1.0f, 2.0f, 3.0f, 4.0f) == Vector4(1.0f, 2.0f, 3.0f, 4.0f + 5e-6f));
}

TEST(VectorTest, ArithmeticAndIndexing) {
    Vector3 a(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(a + Vector3::one() == Vector3(2.0f, 3.0f, 4.0f));
    EXPECT_TRUE(a - Vector3::one() == Vector3(0.0f, 1.0f, 2.0f));
    EXPECT_TRUE(a * 2.0f == Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_TRUE(2.0f * a == Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_TRUE(a / 2.0f == Vector3(0.5f, 1.0f, 1.5f));
    EXPECT_TRUE(-a == Vector3(-1.0f, -2.0f, -3.0f));
    // Writing through the index must change the named member, which the check on a.z confirms.
    a[2] = 7.0f;
    EXPECT_EQ(a[0], 1.0f);
    EXPECT_EQ(a.z, 7.0f);
    Vector2 b(3.0f, 4.0f);
    EXPECT_EQ(b[1], 4.0f);
    EXPECT_TRUE(b * Vector2(2.0f, 0.5f) == Vector2(6.0f, 2.0f));
}

TEST(VectorTest, DirectionConstants) {
    EXPECT_TRUE(Vector3::up() == Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_TRUE(Vector3::down() == -Vector3::up());
    EXPECT_TRUE(Vector3::right() == Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Vector3::left() == -Vector3::right());
    EXPECT_TRUE(Vector3::forward() == Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Vector3::back() == -Vector3::forward());
    // Fixes the sign convention of the cross product: x cross y is +z.
    EXPECT_TRUE(Vector3::Cross(Vector3::right(), Vector3::up()) == Vector3::forward());
    EXPECT_TRUE(Vector2::up() == Vector2(0.0f, 1.0f));
}

TEST(VectorTest, ConversionsBetweenVector2AndVector3) {
    // The conversions are implicit: a missing component becomes 0, and a surplus one is dropped
    // without notice.
    Vector3 fromTwo = Vector2(1.0f, 2.0f);
    EXPECT_TRUE(fromTwo == Vector3(1.0f, 2.0f, 0.0f));
    Vector2 fromThree = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(fromThree == Vector2(1.0f, 2.0f));
    Vector4 fromThreeToFour = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(fromThreeToFour == Vector4(1.0f, 2.0f, 3.0f, 0.0f));
}

TEST(VectorTest, MagnitudeAndNormalize) {
    Vector3 v(3.0f, 0.0f, 4.0f);
    EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.sqrMagnitude(), 25.0f);
    EXPECT_TRUE(v.normalized() == Vector3(0.6f, 0.0f, 0.8f));
    v.Normalize();
    EXPECT_FLOAT_EQ(v.magnitude(), 1.0f);
    // A vector this short is treated as having no direction and gives zero, which avoids dividing
    // by a tiny or zero length.
    EXPECT_TRUE(Vector3(1e-6f, 0.0f, 0.0f).normalized() == Vector3::zero());
    EXPECT_TRUE(Vector2(0.0f, 0.0f).normalized() == Vector2::zero());
}

TEST(VectorTest, AnglesInDegrees) {
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::left()), 180.0f, 1e-4f);
    // A zero vector has no angle; the result is exactly 0 rather than NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // The sign follows the axis: forward cross right points along up, so the angle is positive,
    // and turning to left flips it. In 2D, counter-clockwise is positive.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1.0f, 1.0f), Vector2::right()), 45.0f, 1e-4f);
}

TEST(VectorTest, LerpMoveTowardsClampMagnitude) {
    EXPECT_TRUE(Vector3::Lerp(Vector3::zero(), Vector3(10.0f, 0.0f, 0.0f), 0.25f) == Vector3(2.5f, 0.0f, 0.0f));
    // Lerp clamps its factor to 1 and stops at the end point, while LerpUnclamped goes on to 20.
    EXPECT_TRUE(Vector3::Lerp(Vector3::zero(), Vector3(10.0f, 0.0f, 0.0f), 2.0f) == Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Vector3::LerpUnclamped(Vector3::zero(), Vector3(10.0f, 0.0f, 0.0f), 2.0f) == Vector3(20.0f, 0, 0));
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero(), Vector3(10.0f, 0.0f, 0.0f), 3.0f) == Vector3(3.0f, 0, 0));
    // A step longer than the remaining distance lands on the target instead of passing it.
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero(), Vector3(1.0f, 0.0f, 0.0f), 3.0f) == Vector3(1.0f, 0, 0));
    EXPECT_TRUE(Vector2::MoveTowards(Vector2::zero(), Vector2(0.0f, 4.0f), 1.0f) == Vector2(0.0f, 1.0f));
    EXPECT_TRUE(Vector3::ClampMagnitude(Vector3(0.0f, 0.0f, 10.0f), 2.0f) == Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_TRUE(Vector3::ClampMagnitude(Vector3(0.0f, 0.0f, 1.0f), 2.0f) == Vector3(0.0f, 0.0f, 1.0f));
}

TEST(VectorTest, ProjectReflectScaleMinMaxPerpendicular) {
    Vector3 v(3.0f, 4.0f, 5.0f);
    // The axis need not have unit length: the dot product 8 over the squared length 4 gives 2,
    // times (0, 2, 0) is (0, 4, 0). With a zero axis that division would be 0 / 0, so the result
    // there is defined as zero.
    EXPECT_TRUE(Vector3::Project(v, Vector3(0.0f, 2.0f, 0.0f)) == Vector3(0.0f, 4.0f, 0.0f));
    EXPECT_TRUE(Vector3::ProjectOnPlane(v, Vector3::up()) == Vector3(3.0f, 0.0f, 5.0f));
    EXPECT_TRUE(Vector3::Project(v, Vector3::zero()) == Vector3::zero());
    EXPECT_TRUE(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::up()) == Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_TRUE(Vector2::Reflect(Vector2(1.0f, -1.0f), Vector2::up()) == Vector2(1.0f, 1.0f));
    EXPECT_TRUE(Vector3::Scale(v, Vector3(2.0f, 0.0f, -1.0f)) == Vector3(6.0f, 0.0f, -5.0f));
    EXPECT_TRUE(Vector3::Min(v, Vector3(4.0f, 0.0f, 5.0f)) == Vector3(3.0f, 0.0f, 5.0f));
    EXPECT_TRUE(Vector3::Max(v, Vector3(4.0f, 0.0f, 5.0f)) == Vector3(4.0f, 4.0f, 5.0f));
    EXPECT_TRUE(Vector2::Perpendicular(Vector2(1.0f, 0.0f)) == Vector2(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::zero(), Vector3(0.0f, 3.0f, 4.0f)), 5.0f);
    EXPECT_FLOAT_EQ(Vector2::Dot(Vector2(1.0f, 2.0f), Vector2(3.0f, 4.0f)), 11.0f);
}

TEST(VectorTest, SmoothDampReachesTheTarget) {
    Vector3 position = Vector3::zero();
    Vector3 velocity = Vector3::zero();
    Vector3 target(5.0f, -3.0f, 2.0f);
    // 600 frames of 1/60 s make 10 s, fifty times the smoothing time of 0.2 s. The velocity is
    // carried from call to call, so it must keep the same variable throughout.
    for (int frame = 0; frame < 600; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    }
    EXPECT_TRUE(Vector3::Distance(position, target) < 1e-3f);
    Vector2 flat = Vector2::zero();
    Vector2 flatVelocity = Vector2::zero();
    // A speed limit of 5 over 0.1 s allows at most 0.5 of movement, however far away the target
    // is.
    flat = Vector2::SmoothDamp(flat, Vector2(100.0f, 0.0f), flatVelocity, 0.1f, 5.0f, 0.1f);
    EXPECT_LE(flat.magnitude(), 0.5f + 1e-4f);
}

} // namespace
