/*
 * Checks the conversion of lengths, points and rectangles given in pixels or percent into screen
 * pixels, counted from a docking corner or the centre of a viewport. The tables first fix what a
 * single length is worth, then where a docked point lands, and the last test combines both in
 * ScreenRectangle. Enum values outside the known range are part of the contract and yield 0, or
 * false for the percent query.
 */
#include "framework/input/ScreenScalarUtility.h"
#include "framework/input/ScreenDockingUtility.h"
#include "framework/input/ScreenRectangle.h"

#include <gtest/gtest.h>

using engine::Rect;
using UniButton::EScreenDocking;
using UniButton::EScreenScalarUnit;
using UniButton::EScreenScalarUseOrientation;
using UniButton::ScreenDockingUtility;
using UniButton::ScreenRectangle;
using UniButton::ScreenScalarUtility;

namespace {

// Width and height differ, so a mix-up of the two shows: 10 percent is 108 pixels of the width but
// 192 of the height.
const Rect PORTRAIT(0, 0, 1080, 1920);
constexpr auto H = EScreenScalarUseOrientation::Height;
constexpr auto W = EScreenScalarUseOrientation::Width;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

TEST(ScreenScalarUtilityTest, UnitsOnAPortraitViewport) {
    struct Case {
        EScreenScalarUnit unit;
        EScreenScalarUseOrientation orientation;
        float pixels;
    };
    // Orientation decides the result only for ScreenPercent. The units that name a dimension
    // ignore it, so ScreenHeightPercent gives 192 even for a width. The casts produce a unit and
    // an orientation with no meaning, and both give 0.
    const Case cases[] = {
        {EScreenScalarUnit::ScreenPercent, W, 108},
        {EScreenScalarUnit::ScreenPercent, H, 192},
        {EScreenScalarUnit::ScreenHeightPercent, W, 192},
        {EScreenScalarUnit::ScreenWidthPercent, H, 108},
        {EScreenScalarUnit::ScreenMaxDimensionPercent, W, 192},
        {EScreenScalarUnit::ScreenMaxDimensionPercent, H, 192},
        {EScreenScalarUnit::ScreenMinDimensionPercent, W, 108},
        {EScreenScalarUnit::ScreenMinDimensionPercent, H, 108},
        {EScreenScalarUnit::Pixel, H, 10},
        {static_cast<EScreenScalarUnit>(6), H, 0},
        {EScreenScalarUnit::ScreenPercent, static_cast<EScreenScalarUseOrientation>(2), 0},
    };
    for (const Case& c : cases)
        // Exact: single precision gives 108 and 192 on the nose.
        EXPECT_EQ(ScreenScalarUtility::GetScreenDistanceInPixel(10, c.unit, c.orientation, PORTRAIT), c.pixels)
            << static_cast<int>(c.unit) << " " << static_cast<int>(c.orientation);

    // Ties on a square viewport go to the width.
    const Rect squareish(0, 0, 500, 500);
    EXPECT_EQ(
        ScreenScalarUtility::GetScreenDistanceInPixel(10, EScreenScalarUnit::ScreenMaxDimensionPercent, H, squareish),
        50);
    EXPECT_TRUE(ScreenScalarUtility::IsUnitInPercent(EScreenScalarUnit::ScreenMinDimensionPercent));
    EXPECT_FALSE(ScreenScalarUtility::IsUnitInPercent(EScreenScalarUnit::Pixel));
    EXPECT_FALSE(ScreenScalarUtility::IsUnitInPercent(static_cast<EScreenScalarUnit>(6)));
}

TEST(ScreenScalarUtilityTest, DockedPointsCountInwardFromTheEdge) {
    struct Case {
        EScreenScalarUseOrientation orientation;
        EScreenDocking docking;
        float coordinate;
    };
    // Top and right docking subtract from the far edge: 1920 - 20 = 1900 and 1080 - 20 = 1060.
    // Bottom and left count up from zero, and the centre adds the offset: 960 + 20 and 540 + 20.
    const Case cases[] = {
        {H, EScreenDocking::TopLeft, 1900},
        {H, EScreenDocking::BottomRight, 20},
        {H, EScreenDocking::Center, 980},
        {W, EScreenDocking::TopRight, 1060},
        {W, EScreenDocking::BottomLeft, 20},
        {W, EScreenDocking::Center, 560},
        {H, static_cast<EScreenDocking>(7), 0},
        {static_cast<EScreenScalarUseOrientation>(3), EScreenDocking::Center, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenDockingUtility::ComputeDockedScreenPoint(20, c.orientation, c.docking, PORTRAIT), c.coordinate);
    // A viewport that does not start at the origin.
    EXPECT_EQ(ScreenScalarUtility::GetScreenPointCoordinateInPixel(10, EScreenScalarUnit::ScreenPercent, W,
                                                                   EScreenDocking::BottomLeft, Rect(100, 0, 500, 800)),
              150);
}

TEST(ScreenScalarUtilityTest, DockedRectangles) {
    const Rect local(10, 20, 100, 50);
    // The offset separates the docked edge from the rectangle's matching edge, so the size is
    // subtracted as well: x = 1080 - 10 - 100 = 970.
    ExpectRect(ScreenDockingUtility::ComputeDockedScreenRectangle(local, EScreenDocking::BottomRight, PORTRAIT),
               {970, 20, 100, 50});
    ExpectRect(ScreenDockingUtility::ComputeDockedScreenRectangle(local, EScreenDocking::TopLeft, PORTRAIT),
               {10, 1850, 100, 50});
    // A centred rectangle moves by minus its offset, where a centred point moves by plus: x = 540
    // - 50 - 10 = 480 and y = 960 - 25 - 20 = 915.
    ExpectRect(ScreenDockingUtility::ComputeDockedScreenRectangle(local, EScreenDocking::Center, PORTRAIT),
               {480, 915, 100, 50});
    // The viewport's own origin counts too: its right edge is 600 and its top 450, giving x = 600
    // - 10 - 100 and y = 450 - 20 - 50.
    ExpectRect(
        ScreenDockingUtility::ComputeDockedScreenRectangle(local, EScreenDocking::TopRight, Rect(100, 50, 500, 400)),
        {490, 380, 100, 50});

    ScreenRectangle percent;
    percent.rectangle = Rect(5, 5, 20, 10);
    percent.t = EScreenScalarUnit::ScreenPercent;
    percent.docking = EScreenDocking::TopLeft;
    // The local form converts units only: x and width use 1080, y and height use 1920. The second
    // form then docks the result, so y becomes 1920 - 96 - 192 = 1632.
    ExpectRect(percent.GetLocalScreenRectangleInPixel(PORTRAIT), {54, 96, 216, 192});
    ExpectRect(percent.GetScreenRectangleInPixel(PORTRAIT), {54, 1632, 216, 192});
}

} // namespace
