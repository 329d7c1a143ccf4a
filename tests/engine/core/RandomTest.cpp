/*
 * Pins the random generator at several levels: the raw xoshiro128** words, the integers and floats
 * derived from them, and the points, rotations and colours built on those. Tests start from a
 * constant seed or state, so a failure repeats on each run. Exact tables guard the sequence, while
 * loops check bounds and coverage. The last test ties the static functions, which share one global
 * generator, to an instance with the same seed.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

using engine::Quaternion;
using engine::Random;
using engine::Vector2;
using engine::Vector3;

namespace {

TEST(RandomTest, GeneratorIsXoshiro128StarStar) {
    // Reference outputs of xoshiro128** from the state {1, 2, 3, 4}.
    Random rng;
    Random::State state;
    state.s[0] = 1;
    state.s[1] = 2;
    state.s[2] = 3;
    state.s[3] = 4;
    rng.SetState(state);
    // The first output is rotl(s[1] * 5, 7) * 9: 2 * 5 = 10, shifted by 7 is 1280, times 9 is
    // 11520. The step then turns s[1] into 2 xor 3 xor 1 = 0, which is why the second output is 0.
    const std::uint32_t expected[] = {11520u, 0u, 5927040u, 70819200u, 2031721883u};
    for (std::uint32_t value : expected) {
        EXPECT_EQ(rng.NextUInt(), value);
    }
}

TEST(RandomTest, SeedFortyTwoIsPinned) {
    // If these change, every seeded run (--seed) changes: only update them on purpose.
    Random raw(42);
    const std::uint32_t expectedRaw[] = {1776835114u, 4165204688u, 17111135u, 2317295270u, 2792088233u};
    for (std::uint32_t value : expectedRaw) {
        EXPECT_EQ(raw.NextUInt(), value);
    }
    Random ints(42);
    // These follow the raw words by scaling, not by remainder: 1776835114 / 2^32 is about 0.4137,
    // so the range 0 to 100 gives 41, where 1776835114 % 100 would give 14.
    const int expectedInts[] = {41, 96, 0, 53, 65};
    for (int value : expectedInts) {
        EXPECT_EQ(ints.NextRange(0, 100), value);
    }
    Random values(42);
    EXPECT_FLOAT_EQ(values.NextValue(), 0.413701683f);
    EXPECT_FLOAT_EQ(values.NextValue(), 0.9697873f);
    EXPECT_FLOAT_EQ(values.NextValue(), 0.00398397492f);
}

TEST(RandomTest, SameSeedSameSequenceDifferentSeedDifferentSequence) {
    Random a(7);
    Random b(7);
    Random c(8);
    bool anyDifferent = false;
    for (int i = 0; i < 100; ++i) {
        int fromA = a.NextRange(0, 1000);
        EXPECT_EQ(fromA, b.NextRange(0, 1000));
        // Once a difference is found the short circuit stops drawing from c; a and b still draw
        // once per pass and stay in step.
        anyDifferent = anyDifferent || fromA != c.NextRange(0, 1000);
    }
    EXPECT_TRUE(anyDifferent);
}

TEST(RandomTest, StateSavesAndRestoresTheSequence) {
    Random rng(3);
    rng.NextUInt();
    Random::State saved = rng.GetState();
    float first = rng.NextValue();
    rng.SetState(saved);
    EXPECT_EQ(rng.NextValue(), first);
}

TEST(RandomTest, IntRangeExcludesTheUpperBoundAndCoversTheRest) {
    Random rng(123);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int value = rng.NextRange(-3, 7);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 7);
        seen.insert(value);
    }
    // The values -3 to 6 are ten, and the bounds were asserted above, so a count of ten means none
    // is missing.
    EXPECT_EQ(seen.size(), 10u);
}

TEST(RandomTest, IntRangeOfOneAlwaysGivesMin) {
    Random rng(5);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(rng.NextRange(4, 5), 4);
    }
}

TEST(RandomTest, EmptyIntRangeReturnsMin) {
    Random rng(5);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(rng.NextRange(9, 9), 9);
        EXPECT_EQ(rng.NextRange(-2, -2), -2);
    }
}

// With min above max, min stays the inclusive end and max the excluded one, so (10, 5) gives 6 to
// 10.
TEST(RandomTest, ReversedIntRangeMirrorsToAboveMaxUpToMin) {
    Random rng(11);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = rng.NextRange(10, 5);
        ASSERT_GT(value, 5);
        ASSERT_LE(value, 10);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{6, 7, 8, 9, 10}));
}

TEST(RandomTest, FullIntRangeDoesNotOverflow) {
    Random rng(1);
    for (int i = 0; i < 100; ++i) {
        // The width is 2^32 - 1, which does not fit an int, so the range has to be worked out in
        // unsigned or wider arithmetic.
        int value = rng.NextRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        EXPECT_LT(value, std::numeric_limits<int>::max());
    }
}

TEST(RandomTest, FloatRangeStaysWithinBothInclusiveBounds) {
    Random rng(99);
    float low = 10.0f;
    float high = -10.0f;
    for (int i = 0; i < 5000; ++i) {
        float value = rng.NextRange(-2.0f, 3.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 3.0f);
        low = std::min(low, value);
        high = std::max(high, value);
        float reversed = rng.NextRange(3.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    EXPECT_LT(low, -1.9f);
    EXPECT_GT(high, 2.9f);
    EXPECT_EQ(rng.NextRange(1.5f, 1.5f), 1.5f);
}

TEST(RandomTest, ValueIsWithinZeroToOneInclusive) {
    Random rng(17);
    double sum = 0.0;
    const int count = 20000;
    for (int i = 0; i < count; ++i) {
        float value = rng.NextValue();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
    }
    // The standard error of a uniform mean over 20000 draws is about 0.002, so this tolerance
    // leaves wide room yet catches a skewed mapping.
    EXPECT_NEAR(sum / count, 0.5, 0.02);
}

TEST(RandomTest, GeometricDraws) {
    Random rng(21);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(rng.NextInsideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_LE(rng.NextInsideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(rng.NextOnUnitSphere().magnitude(), 1.0f, 1e-5f);
        Quaternion q = rng.NextRotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(RandomTest, ColorHsvStaysInItsRanges) {
    Random rng(4);
    for (int i = 0; i < 200; ++i) {
        engine::Color color = rng.NextColorHSV(0.0f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f);
        // The largest RGB component of an HSV colour equals its V, so these bounds check the V
        // range whatever the hue and saturation.
        ASSERT_GE(color.maxColorComponent(), 0.5f - 1e-5f);
        ASSERT_LE(color.maxColorComponent(), 1.0f + 1e-5f);
        ASSERT_EQ(color.a, 1.0f);
    }
}

TEST(RandomTest, StaticFunctionsUseTheSeededGlobalGenerator) {
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 100), 41);
    EXPECT_EQ(Random::Range(0, 100), 96);
    // Seeding again rewinds the global generator past the two draws above. From here both
    // generators must be drawn in the same order to match.
    Random::InitState(42);
    Random reference(42);
    EXPECT_EQ(Random::value(), reference.NextValue());
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), reference.NextRange(-1.0f, 1.0f));
    EXPECT_TRUE(Random::insideUnitCircle() == reference.NextInsideUnitCircle());
    EXPECT_EQ(&Random::Global(), &Random::Global());
}

} // namespace
