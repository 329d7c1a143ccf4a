/*
 * Checks the rectangle's geometry: which edges count as inside, how edges relate to position and
 * size, when two rectangles overlap, and how points map to normalized coordinates. Rectangles with
 * a negative width get their own cases, because an extra flag changes how they are treated.
 */
#include "engine/core/Rect.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::Vector2;

namespace {

struct ContainsCase {
    Vector2 point;
    bool inside;
};

TEST(RectTest, ContainsIsHalfOpen) {
    Rect rect(0.0f, 0.0f, 10.0f, 5.0f);
    const ContainsCase cases[] = {{{0.0f, 0.0f}, true},  {{9.999f, 4.999f}, true}, {{10.0f, 2.0f}, false},
                                  {{5.0f, 5.0f}, false}, {{10.0f, 5.0f}, false},   {{-0.001f, 2.0f}, false},
                                  {{5.0f, 0.0f}, true},  {{0.0f, 4.9f}, true},     {{5.0f, -0.001f}, false}};
    for (const ContainsCase& c : cases) {
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.x << " " << c.point.y;
    }
}

TEST(RectTest, ContainsWithInverseFlipsTheInclusiveEdge) {
    Rect inverted(10.0f, 0.0f, -10.0f, 5.0f);
    // The edge at x stays inclusive and the one at x + width excluded, so 10 is inside and 10 - 10
    // = 0 is not. Without the flag the sorted range 0 to 10 applies, and 0 is inside.
    EXPECT_TRUE(inverted.Contains(Vector2(10.0f, 1.0f), true));
    EXPECT_FALSE(inverted.Contains(Vector2(0.0f, 1.0f), true));
    EXPECT_TRUE(inverted.Contains(Vector2(0.0f, 1.0f))); // without inverse it uses xMin/xMax
}

TEST(RectTest, EdgesAndDerivedValues) {
    Rect rect(1.0f, 2.0f, 4.0f, 6.0f);
    EXPECT_EQ(rect.xMin(), 1.0f);
    EXPECT_EQ(rect.xMax(), 5.0f);
    EXPECT_EQ(rect.yMin(), 2.0f);
    EXPECT_EQ(rect.yMax(), 8.0f);
    EXPECT_TRUE(rect.center() == Vector2(3.0f, 5.0f));
    EXPECT_TRUE(rect.size() == Vector2(4.0f, 6.0f));
    EXPECT_TRUE(rect.position() == Vector2(1.0f, 2.0f));
    EXPECT_TRUE(rect.min() == Vector2(1.0f, 2.0f));
    EXPECT_TRUE(rect.max() == Vector2(5.0f, 8.0f));
    // Moving the left edge keeps the right one at 5, so the width grows from 4 to 5.
    rect.SetXMin(0.0f);
    EXPECT_EQ(rect.xMax(), 5.0f);
    EXPECT_EQ(rect.width, 5.0f);
    rect.SetCenter(Vector2::zero());
    EXPECT_TRUE(rect.center() == Vector2::zero());
    EXPECT_TRUE(Rect::MinMaxRect(1.0f, 2.0f, 4.0f, 8.0f) == Rect(1.0f, 2.0f, 3.0f, 6.0f));
}

TEST(RectTest, OverlapsExcludesTouchingEdges) {
    Rect a(0.0f, 0.0f, 10.0f, 10.0f);
    EXPECT_TRUE(a.Overlaps(Rect(5.0f, 5.0f, 10.0f, 10.0f)));
    EXPECT_FALSE(a.Overlaps(Rect(10.0f, 0.0f, 5.0f, 5.0f)));
    EXPECT_FALSE(a.Overlaps(Rect(20.0f, 20.0f, 1.0f, 1.0f)));
    // Starting at 15 with width -10 this spans x from 5 to 15, which reaches into a.
    EXPECT_TRUE(a.Overlaps(Rect(15.0f, 5.0f, -10.0f, 2.0f), true));
}

TEST(RectTest, NormalizedCoordinates) {
    Rect rect(10.0f, 20.0f, 100.0f, 50.0f);
    EXPECT_TRUE(Rect::NormalizedToPoint(rect, Vector2(0.5f, 0.2f)) == Vector2(60.0f, 30.0f));
    // Both directions clamp to 0..1: here (2, -1) becomes (1, 0), giving 10 + 100 = 110 and 20.
    EXPECT_TRUE(Rect::NormalizedToPoint(rect, Vector2(2.0f, -1.0f)) == Vector2(110.0f, 20.0f));
    EXPECT_TRUE(Rect::PointToNormalized(rect, Vector2(60.0f, 30.0f)) == Vector2(0.5f, 0.2f));
    EXPECT_TRUE(Rect::PointToNormalized(rect, Vector2(500.0f, 0.0f)) == Vector2(1.0f, 0.0f));
}

} // namespace
