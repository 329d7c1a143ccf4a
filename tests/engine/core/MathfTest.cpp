/*
 * Checks the scalar math helpers, mostly through tables of inputs and expected results with a
 * tolerance where rounding can creep in. The cases concentrate on edges: halves, negative inputs,
 * empty ranges, wrap-around at 360 degrees and factors outside 0 to 1. The tests share no state
 * and can run in any order. SmoothDamp differs from the other helpers here in that the caller
 * carries its velocity from call to call.
 */
#include "engine/core/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Mathf;

namespace {

struct RoundCase {
    float input;
    int expected;
};

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where std::round would give 3 and
// 4. Round may return -0.0f for -0.5, which still compares equal to 0.
TEST(MathfTest, RoundToIntRoundsHalfToEven) {
    const RoundCase cases[] = {{2.5f, 2},   {3.5f, 4},  {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0},
                               {1.5f, 2},   {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2},   {2.6f, 3},
                               {-2.6f, -3}, {0.0f, 0},  {10.0f, 10}, {7.49f, 7},  {1e7f, 10000000}};
    for (const RoundCase& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.input), c.expected) << c.input;
        EXPECT_EQ(Mathf::Round(c.input), static_cast<float>(c.expected)) << c.input;
    }
}

// Negative inputs tell these from a plain cast: -2.2 floors to -3, while a cast would cut it to
// -2.
TEST(MathfTest, FloorAndCeilToInt) {
    EXPECT_EQ(Mathf::FloorToInt(2.7f), 2);
    EXPECT_EQ(Mathf::FloorToInt(-2.2f), -3);
    EXPECT_EQ(Mathf::CeilToInt(2.2f), 3);
    EXPECT_EQ(Mathf::CeilToInt(-2.7f), -2);
}

struct BinaryCase {
    float a;
    float b;
    float expected;
};

// The result lies from 0 up to but not including the length, so 5 with length 2.5 gives 0. A
// negative input wraps upwards: -0.5 with length 2 gives 1.5, where fmod would give -0.5.
TEST(MathfTest, RepeatWrapsIntoZeroToLength) {
    const BinaryCase cases[] = {{3.0f, 2.5f, 0.5f}, {5.0f, 2.5f, 0.0f},  {-0.5f, 2.0f, 1.5f},    {0.0f, 3.0f, 0.0f},
                                {7.0f, 3.0f, 1.0f}, {-3.0f, 3.0f, 0.0f}, {370.0f, 360.0f, 10.0f}};
    for (const BinaryCase& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f) << c.a << " " << c.b;
    }
}

// The pattern repeats every twice the length. With length 3, 4 is on the way back and gives 6 - 4
// = 2, and -1 mirrors to 1.
TEST(MathfTest, PingPongBouncesBetweenZeroAndLength) {
    const BinaryCase cases[] = {{0.0f, 3.0f, 0.0f}, {1.0f, 3.0f, 1.0f}, {3.0f, 3.0f, 3.0f}, {4.0f, 3.0f, 2.0f},
                                {6.0f, 3.0f, 0.0f}, {7.5f, 3.0f, 1.5f}, {-1.0f, 3.0f, 1.0f}};
    for (const BinaryCase& c : cases) {
        EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a << " " << c.b;
    }
}

// Whole turns drop out, so 1080 to 90 is 90. From 10 to 350 the short way is -20. A half turn
// comes out as +180, not -180.
TEST(MathfTest, DeltaAngleIsShortestSignedDifference) {
    const BinaryCase cases[] = {{0.0f, 90.0f, 90.0f},    {0.0f, 270.0f, -90.0f},  {1080.0f, 90.0f, 90.0f},
                                {350.0f, 10.0f, 20.0f},  {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f},
                                {-90.0f, 90.0f, 180.0f}, {45.0f, 45.0f, 0.0f}};
    for (const BinaryCase& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " " << c.b;
    }
}

struct TernaryCase {
    float a;
    float b;
    float t;
    float expected;
};

// The result is not wrapped back into 0 to 360: halfway from 350 to 10 is 350 + 10 = 360. The
// factor is clamped, so t = 2 stops at the target.
TEST(MathfTest, LerpAngleGoesTheShortWayRound) {
    const TernaryCase cases[] = {{350.0f, 10.0f, 0.5f, 360.0f}, {10.0f, 350.0f, 0.5f, 0.0f},
                                 {0.0f, 90.0f, 0.5f, 45.0f},    {0.0f, 270.0f, 0.5f, -45.0f},
                                 {0.0f, 90.0f, 2.0f, 90.0f},    {0.0f, 90.0f, -1.0f, 0.0f}};
    for (const TernaryCase& c : cases) {
        EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.t), c.expected, 1e-4f) << c.a << " " << c.b << " " << c.t;
    }
}

// A reversed range works too: (2.5 - 10) / (0 - 10) = 0.75. Equal ends give 0, where the plain
// formula would divide by zero.
TEST(MathfTest, InverseLerpIsClampedAndZeroForAnEmptyRange) {
    const TernaryCase cases[] = {{0.0f, 10.0f, 5.0f, 0.5f},  {10.0f, 20.0f, 12.5f, 0.25f}, {0.0f, 10.0f, -5.0f, 0.0f},
                                 {0.0f, 10.0f, 15.0f, 1.0f}, {10.0f, 0.0f, 2.5f, 0.75f},   {3.0f, 3.0f, 3.0f, 0.0f}};
    for (const TernaryCase& c : cases) {
        EXPECT_NEAR(Mathf::InverseLerp(c.a, c.b, c.t), c.expected, 1e-6f) << c.a << " " << c.b << " " << c.t;
    }
}

TEST(MathfTest, LerpClampsAndLerpUnclampedExtrapolates) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 0.3f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
}

// Zero counts as positive, and so does -0.0f, so callers never get 0 as a sign.
TEST(MathfTest, SignIsOneForZero) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(MathfTest, ConstantsMatchTheCommonEngines) {
    // The literal is the smallest positive denormal float, far below FLT_EPSILON. The next check
    // would fail if it were flushed to zero.
    EXPECT_EQ(Mathf::Epsilon, 1.401298464e-45f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
    EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
}

TEST(MathfTest, MinMaxClampPickTheFloatVersionForMixedArguments) {
    float x = 0.5f;
    // A float with int limits must be handled as float; an int version would cut 0.5 down to 0.
    EXPECT_EQ(Mathf::Clamp(x, 0, 1), 0.5f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Min(3, 2), 2);
    EXPECT_EQ(Mathf::Max(3.0f, 2.0f), 3.0f);
    EXPECT_EQ(Mathf::Min({4.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({4, 9, 2}), 9);
    // An empty list gives 0. The type is spelled out because empty braces give the compiler
    // nothing to deduce it from.
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    EXPECT_EQ(Mathf::Abs(-3.5f), 3.5f);
}

TEST(MathfTest, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // The short way from 350 to 10 is +20, so a step of 5 gives 355. A step of 50 covers it all
    // and returns the target as given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(MathfTest, SmoothStepEasesAndClamps) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is 3t² - 2t³: at t = 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

// Runs 10 s of frames at 60 per second. The velocity is passed by reference and must survive
// between calls, or the motion would start from rest each frame. The position may neither fall
// back nor pass 10 on the way.
TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    float position = 0.0f;
    float velocity = 0.0f;
    float previous = position;
    for (int frame = 0; frame < 600; ++frame) {
        position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        EXPECT_LE(position, 10.0f);
        EXPECT_GE(position, previous);
        previous = position;
    }
    EXPECT_NEAR(position, 10.0f, 1e-3f);
}

TEST(MathfTest, SmoothDampRespectsMaxSpeedAndZeroDeltaTime) {
    float velocity = 0.0f;
    float position = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 5.0f, 0.1f);
    // At most 5 units per second for 0.1 s allows a move of 0.5.
    EXPECT_LE(position, 0.5f + 1e-4f);
    float still = 0.0f;
    float stillVelocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(still, still, stillVelocity, 0.3f, Mathf::Infinity, 0.0f), still);
    // With zero delta time a velocity worked out as distance over time would be 0 / 0, a NaN that
    // would spoil later calls.
    EXPECT_FALSE(std::isnan(stillVelocity));
}

TEST(MathfTest, Approximately) {
    // 1 + 1e-7 rounds to the next float above 1, so the two values really differ.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(MathfTest, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    // Zero needs its own check, since the usual bit test n & (n - 1) also yields 0 for it.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(48));
    EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
    EXPECT_EQ(Mathf::NextPowerOfTwo(5), 8);
    EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
    EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
    // 5 is 1 away from 4 and 3 away from 8, so it goes down; 7 goes up to 8.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(5), 4);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(7), 8);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(33), 32);
}

TEST(MathfTest, PerlinNoiseIsDeterministicInUnitRangeAndVaries) {
    // Both start at the far end of the range, so the first samples replace them. The sample points
    // begin at negative x to cover that side as well.
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        float x = i * 0.173f - 50.0f;
        float y = i * 0.091f + 3.3f;
        float n = Mathf::PerlinNoise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        EXPECT_EQ(n, Mathf::PerlinNoise(x, y));
        low = Mathf::Min(low, n);
        high = Mathf::Max(high, n);
    }
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
    // Lattice points are 0.5, and the noise is continuous.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, 7.0f), 0.5f);
    EXPECT_NEAR(Mathf::PerlinNoise(1.25f, 2.5f), Mathf::PerlinNoise(1.2501f, 2.5f), 1e-3f);
}

} // namespace
