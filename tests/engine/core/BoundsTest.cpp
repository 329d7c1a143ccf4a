/*
 * Checks the axis-aligned box: its derived corners, growth, overlap, nearest point and ray hits. A
 * box is built from a center and a full size but stores half sizes as extents, so most expected
 * values are center plus or minus extents. Faces count as part of the box throughout.
 */
#include "engine/core/Bounds.h"

#include <gtest/gtest.h>

using engine::Bounds;
using engine::Ray;
using engine::Vector3;

namespace {

TEST(BoundsTest, CenterExtentsSizeMinMax) {
    Bounds box(Vector3(1.0f, 2.0f, 3.0f), Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_TRUE(box.extents == Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(box.size() == Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_TRUE(box.min() == Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(box.max() == Vector3(2.0f, 4.0f, 6.0f));
    // The center is the middle of the two corners: on y, (-1 + 3) / 2 = 1.
    box.SetMinMax(Vector3(-1.0f, -1.0f, -1.0f), Vector3(1.0f, 3.0f, 1.0f));
    EXPECT_TRUE(box.center == Vector3(0.0f, 1.0f, 0.0f));
}

TEST(BoundsTest, ContainsIncludesTheFaces) {
    Bounds box(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_TRUE(box.Contains(Vector3(1.0f, 1.0f, 1.0f)));
    EXPECT_TRUE(box.Contains(Vector3::zero()));
    EXPECT_FALSE(box.Contains(Vector3(1.01f, 0.0f, 0.0f)));
}

TEST(BoundsTest, EncapsulateAndExpand) {
    // A box of size zero is still the point at its center, so growing it keeps the origin inside.
    Bounds box(Vector3::zero(), Vector3::zero());
    box.Encapsulate(Vector3(2.0f, -1.0f, 0.0f));
    EXPECT_TRUE(box.min() == Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_TRUE(box.max() == Vector3(2.0f, 0.0f, 0.0f));
    // The added box spans -1 to 1 in x and y and 4 to 6 in z. The union takes the lower min and
    // the higher max on each axis.
    box.Encapsulate(Bounds(Vector3(0.0f, 0.0f, 5.0f), Vector3(2.0f, 2.0f, 2.0f)));
    EXPECT_TRUE(box.max() == Vector3(2.0f, 1.0f, 6.0f));
    EXPECT_TRUE(box.min() == Vector3(-1.0f, -1.0f, 0.0f));
    Bounds grown(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    // Expand adds to the full size, not to each side: 2 + 2 = 4, so every face moves out by 1.
    grown.Expand(2.0f);
    EXPECT_TRUE(grown.size() == Vector3(4.0f, 4.0f, 4.0f));
    grown.Expand(Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_TRUE(grown.size() == Vector3(6.0f, 4.0f, 4.0f));
}

TEST(BoundsTest, IntersectsClosestPointSqrDistance) {
    Bounds box(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(2.0f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f)))); // touching
    // This one starts at x = 2.5, clear of the face at x = 1.
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(3.0f, 0.0f, 0.0f), Vector3(1.0f, 1.0f, 1.0f))));
    // Each axis is clamped on its own: 5 to 1, 0.5 kept, -3 to -1. A point inside comes back
    // unchanged.
    EXPECT_TRUE(box.ClosestPoint(Vector3(5.0f, 0.5f, -3.0f)) == Vector3(1.0f, 0.5f, -1.0f));
    EXPECT_TRUE(box.ClosestPoint(Vector3(0.5f, 0.5f, 0.5f)) == Vector3(0.5f, 0.5f, 0.5f));
    // The nearest point is (1, 1, 0), so the offsets are 3 and 4.
    EXPECT_FLOAT_EQ(box.SqrDistance(Vector3(4.0f, 5.0f, 0.0f)), 9.0f + 16.0f);
    EXPECT_EQ(box.SqrDistance(Vector3::zero()), 0.0f);
}

TEST(BoundsTest, IntersectRay) {
    Bounds box(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    float distance = 0.0f;
    // From z = -5 to the near face at z = -1 is 4.
    EXPECT_TRUE(box.IntersectRay(Ray(Vector3(0.0f, 0.0f, -5.0f), Vector3::forward()), distance));
    EXPECT_NEAR(distance, 4.0f, 1e-5f);
    EXPECT_FALSE(box.IntersectRay(Ray(Vector3(0.0f, 0.0f, -5.0f), Vector3::back())));
    EXPECT_FALSE(box.IntersectRay(Ray(Vector3(0.0f, 3.0f, -5.0f), Vector3::forward())));
    // A ray from inside still hits, but with a negative distance, so callers can't take a hit to
    // mean the box lies ahead.
    EXPECT_TRUE(box.IntersectRay(Ray(Vector3::zero(), Vector3::right()), distance));
    EXPECT_LT(distance, 0.0f); // starts inside
}

} // namespace
