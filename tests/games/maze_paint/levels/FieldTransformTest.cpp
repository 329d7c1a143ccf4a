/*
 * Checks where each rotation puts a cell and how it changes the field's size, first cell by cell
 * with Place and then for a whole array with Apply.
 */
#include "games/maze_paint/levels/FieldTransform.h"

#include <gtest/gtest.h>

namespace {

using maze_paint::EFieldRotation;
using maze_paint::FieldTransform;
using maze_paint::TileData;

TEST(FieldTransformTest, ThreeByTwoUnderEachTransform) {
    const TileData r(1, 0);
    struct Case {
        EFieldRotation rotation;
        int sizeX, sizeY;
        int x, y; // where the record at [1, 0] lands
        int x00, y00;
    };
    // On 3 x 2, _90 sends (x, y) to (y, x), _180 to (2 - x, 1 - y) and _270 to (1 - y, 2 - x). A
    // value of zero behaves like _360 and changes nothing.
    const Case cases[] = {
        {EFieldRotation::_90, 2, 3, 0, 1, 0, 0},
        {EFieldRotation::_180, 3, 2, 1, 1, 2, 1},
        {EFieldRotation::_270, 2, 3, 1, 1, 1, 2},
        {EFieldRotation::_360, 3, 2, 1, 0, 0, 0},
        {static_cast<EFieldRotation>(0), 3, 2, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        FieldTransform t(3, 2, c.rotation);
        EXPECT_EQ(t.SizeX(), c.sizeX);
        EXPECT_EQ(t.SizeY(), c.sizeY);
        // No cell has these coordinates, so a Place that wrote nothing would fail the checks.
        int x = -1, y = -1;
        t.Place(1, 0, r, x, y);
        EXPECT_EQ(x, c.x) << static_cast<int>(c.rotation);
        EXPECT_EQ(y, c.y) << static_cast<int>(c.rotation);
        t.Place(0, 0, TileData(0, 0), x, y);
        EXPECT_EQ(x, c.x00);
        EXPECT_EQ(y, c.y00);
    }
}

TEST(FieldTransformTest, ApplyMovesCellsWithTheirFlags) {
    maze_paint::TileDataArray a = maze_paint::TileDataArray::Walls(3, 2);
    a.At(2, 0).IsFree = true;
    a.At(2, 0).SpawnWithGem = true;
    maze_paint::TileDataArray t = FieldTransform::Apply(a, EFieldRotation::_270);
    ASSERT_EQ(t.Width(), 2);
    ASSERT_EQ(t.Height(), 3);
    // (2, 0) goes to (1 - 0, 2 - 2) = (1, 0), and the record's own position is rewritten to match.
    EXPECT_EQ(t.At(1, 0), TileData(1, 0, true, true));
}

} // namespace
