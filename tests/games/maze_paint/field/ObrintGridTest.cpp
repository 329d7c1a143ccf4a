/*
 * Builds small fields from tile records and checks what the finished grid answers: where tiles
 * stand, how covering paints them, where a slide ends and which tiles are neighbours. Build must
 * run before At or GridHelper is used, since both look at the current field. In Rows the first
 * string is the top row, so the last string is y = 0.
 */
#include "games/maze_paint/FieldFixture.h"

#include "games/maze_paint/field/GridManager.h"

namespace {

using namespace maze_paint;
using helpers::EDirection;

TEST_F(FieldFixture, TenByTenLayoutAndNames) {
    ObrintGrid& g = Build(TileDataArray::Walls(10, 10));
    // The root moves back by (10 - 1) / 2 = 4.5 on x and z. Tiles are 0.99 apart, so column 3
    // stands at 3 * 0.99 = 2.97.
    EXPECT_EQ(g.root->localPosition(), engine::Vector3(-4.5f, 0.0f, -4.5f));
    EXPECT_EQ(At(3, 0).transform()->localPosition(), engine::Vector3(2.97f, 0.0f, 0.0f));
    EXPECT_EQ(At(3, 0).gameObject()->name, "Tile x= 3 y= 0");
    EXPECT_EQ(g.allTiles.size(), 100u);
}

TEST_F(FieldFixture, TransposedFieldPlacesRecords) {
    // Under _90 x and y trade places: 3 x 2 becomes 2 x 3 and the record at (2, 0) lands at (0,
    // 2). The tile reports its new cell, not the one it was drawn in.
    TileDataArray a = TileDataArray::Walls(3, 2);
    a.At(2, 0).IsFree = true;
    ObrintGrid& g = Build(a, EFieldRotation::_90);
    EXPECT_EQ(g.fieldSizeX, 2);
    EXPECT_EQ(g.fieldSizeY, 3);
    EXPECT_TRUE(At(0, 2).IsFree());
    EXPECT_EQ(At(0, 2).X(), 0);
    EXPECT_EQ(At(0, 2).Y(), 2);
}

// An unforced cover too soon after the last one is dropped: 0.1 s is too soon, 0.35 s is enough.
// Passing true skips that wait. Painting happens once, so three counted covers still raise a
// single paint event.
TEST_F(FieldFixture, CoversAreThrottledInRealTime) {
    Build(Rows({"11"}));
    Tile& tile = At(0, 0);
    int covers = 0, paints = 0;
    auto subscription = tile.OnCoveredByPlayerEvent.Subscribe([&] { ++covers; });
    tile.OnPaintedEvent.AddListener([&] { ++paints; });
    tile.CoverByPlayer(false); // the very first cover counts, even early in the run
    engine.StepSeconds(0.1f);
    tile.CoverByPlayer(false);
    EXPECT_EQ(covers, 1);
    tile.CoverByPlayer(true);
    EXPECT_EQ(covers, 2);
    engine.StepSeconds(0.35f);
    tile.CoverByPlayer(false);
    EXPECT_EQ(covers, 3);
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(tile.IsPainted);
}

TEST_F(FieldFixture, CoveringAWallIsAnErrorAndChangesNothing) {
    Build(Rows({"01"}));
    // Column 0 is the wall. The forced cover keeps the time limit out of the check, so the throw
    // comes from the tile being a wall.
    EXPECT_THROW(At(0, 0).CoverByPlayer(true), std::logic_error);
    EXPECT_FALSE(At(0, 0).IsPainted);
}

// A slide ends on the last free tile before a wall or the field's edge, and a tile that can't be
// left in that direction returns itself. The top row is y = 1, with its wall at x = 4.
TEST_F(FieldFixture, SlideTargetAndNearestTile) {
    Build(Rows({"11110", "10011"}));
    EXPECT_EQ(At(0, 1).GetLastFreeTile(EDirection::Right), &At(3, 1));
    EXPECT_EQ(At(0, 1).GetLastFreeTile(EDirection::Up), &At(0, 1));    // the field's edge
    EXPECT_EQ(At(3, 1).GetLastFreeTile(EDirection::Right), &At(3, 1)); // a wall
    EXPECT_EQ(At(0, 1).GetLastFreeTile(EDirection::Down), &At(0, 0));
    GridHelper& helper = *GridHelper::GetInstance();
    // Halfway between (1, 0) and (2, 0): the smaller x wins; between (1, 0) and (1, 1): the smaller y.
    engine::Vector3 a = At(1, 0).transform()->position(), b = At(2, 0).transform()->position();
    // Both candidates are walls here, so the search covers walls as well as floor. In the next
    // check the wall (1, 0) even wins over the floor tile (1, 1).
    EXPECT_EQ(helper.GetClosestTile((a + b) * 0.5f), &At(1, 0));
    engine::Vector3 c = At(1, 1).transform()->position();
    EXPECT_EQ(helper.GetClosestTile((a + c) * 0.5f), &At(1, 0));
    EXPECT_EQ(helper.MinTileZ(), At(0, 0).transform()->position().z);
}

TEST_F(FieldFixture, DirectionsBetweenTiles) {
    Build(Rows({"111", "111"}));
    // The direction runs from the tile asked to the tile passed in. A null tile is logged and
    // gives None, while the tile itself has no direction and throws.
    EXPECT_EQ(At(1, 0).GetDirection(&At(0, 0)), EDirection::Left);
    EXPECT_EQ(At(1, 0).GetDirection(&At(1, 1)), EDirection::Up);
    EXPECT_EQ(At(1, 0).GetDirection(nullptr), EDirection::None);
    EXPECT_TRUE(log.Contains("This must be ERROR!"));
    EXPECT_THROW(At(1, 0).GetDirection(&At(1, 0)), std::invalid_argument);
    EXPECT_TRUE(At(1, 0).IsNeigbourh(&At(2, 0)));
    // (2, 1) touches (1, 0) only at a corner, and diagonal tiles don't count as neighbours here.
    EXPECT_FALSE(At(1, 0).IsNeigbourh(&At(2, 1)));
}

TEST_F(FieldFixture, TheEightNeighboursAndTheTileArray) {
    Build(Rows({"111", "111", "111"}));
    Tile& centre = At(1, 1);
    const std::pair<Tile*, Tile*> cases[] = {
        {centre.LeftDownCell(), &At(0, 0)}, {centre.LeftCell(), &At(0, 1)},  {centre.LeftUpCell(), &At(0, 2)},
        {centre.UpCell(), &At(1, 2)},       {centre.RightUpCell(), &At(2, 2)}, {centre.RightCell(), &At(2, 1)},
        {centre.RightDownCell(), &At(2, 0)}, {centre.DownCell(), &At(1, 0)}};
    for (const auto& [found, expected] : cases)
        EXPECT_EQ(found, expected);
    // Past the field's edge the lookups give null, so callers at the border must check the result.
    EXPECT_EQ(At(0, 0).LeftDownCell(), nullptr);
    EXPECT_EQ(At(2, 2).RightUpCell(), nullptr);
    GridHelper* helper = GridHelper::GetInstance();
    ASSERT_EQ(helper->Tiles().size(), 9u);
    // The index is x * height + y, here 1 * 3 + 2 = 5.
    EXPECT_EQ(helper->Tiles()[1 * 3 + 2].get(), &At(1, 2)); // [x, y], x major
    int visited = 0;
    helper->PerformActionOverTiles(&At(0, 0), &At(2, 2), [&](Tile*) { ++visited; });
    EXPECT_EQ(visited, 0);
}

} // namespace
