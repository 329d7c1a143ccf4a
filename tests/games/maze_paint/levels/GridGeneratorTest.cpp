/*
 * Generates fields from seeds and checks the rules they keep: a closed outer ring, one connected
 * floor, gems on corridor ends and wall just past each end. Generate carves into an array of walls
 * supplied by the caller, while the generator keeps the nodes and edges of its latest run for
 * inspection. Those lists must therefore be read before the same generator is run again.
 */
#include "games/maze_paint/levels/GridGenerator.h"
#include "games/maze_paint/levels/LevelSolver.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <queue>

namespace {

using maze_paint::GridGenerator;
using maze_paint::TileDataArray;

// The generator belongs to the caller, so its nodes and edges can still be looked at after the
// field is returned.
TileDataArray Generated(int seed, GridGenerator& generator, int width = 20, int height = 15) {
    TileDataArray a = TileDataArray::Walls(width, height);
    generator.Generate(seed, 2, 12, 12, 50, a);
    return a;
}

// Flood fill in the four directions that counts the floor reachable from the start cell. The start
// is counted without a look at IsFree, so callers should check that it is floor first.
int ConnectedFloor(const TileDataArray& a, int fromX, int fromY) {
    std::vector<char> seen(a.Width() * a.Height(), 0);
    std::queue<std::pair<int, int>> open;
    open.push({fromX, fromY});
    seen[fromX * a.Height() + fromY] = 1;
    int count = 0;
    while (!open.empty()) {
        auto [x, y] = open.front();
        open.pop();
        ++count;
        const int dx[] = {0, 0, 1, -1}, dy[] = {1, -1, 0, 0};
        for (int d = 0; d < 4; ++d) {
            int nx = x + dx[d], ny = y + dy[d];
            // Contains comes first, because At and the index into seen are only valid inside the
            // field.
            if (a.Contains(nx, ny) && a.At(nx, ny).IsFree && !seen[nx * a.Height() + ny]) {
                // Marked when queued, not when taken out; otherwise a cell reached from two sides
                // would be queued and counted twice.
                seen[nx * a.Height() + ny] = 1;
                open.push({nx, ny});
            }
        }
    }
    return count;
}

// One generator serves all 300 seeds, so this also covers leftovers of one run showing up in the
// next.
TEST(GridGeneratorTest, FieldsOverManySeedsKeepTheirRules) {
    GridGenerator generator;
    int solvable = 0;
    for (int seed = 0; seed < 300; ++seed) {
        TileDataArray a = Generated(seed, generator);
        int floor = 0, gems = 0;
        for (int x = 0; x < a.Width(); ++x)
            for (int y = 0; y < a.Height(); ++y) {
                const auto& c = a.At(x, y);
                bool ring = x == 0 || y == 0 || x == a.Width() - 1 || y == a.Height() - 1;
                ASSERT_FALSE(ring && c.IsFree) << "seed " << seed;
                floor += c.IsFree;
                gems += c.SpawnWithGem;
            }
        ASSERT_TRUE(a.At(1, 1).IsFree) << seed;
        // If the floor reached from (1, 1) equals all floor in the field, no corridor is cut off.
        EXPECT_EQ(ConnectedFloor(a, 1, 1), floor) << "seed " << seed;
        EXPECT_LE(gems, 3);
        // Gems sit on corridor ends only.
        for (int x = 0; x < a.Width(); ++x)
            for (int y = 0; y < a.Height(); ++y)
                if (a.At(x, y).SpawnWithGem) {
                    bool onNode = false;
                    for (const auto* node : generator.AllNodes())
                        onNode |= node->X() == x && node->Y() == y;
                    EXPECT_TRUE(onNode && a.At(x, y).IsFree);
                }
        // Each corridor's ends stop the ball: the cells just beyond stay wall.
        for (const auto* edge : generator.AllEdges())
            for (const auto* block : {&edge->blockNode1, &edge->blockNode2})
                EXPECT_FALSE(a.At(block->X(), block->Y()).IsFree) << "seed " << seed;
        // With the gems the start tile may move; every floor tile is still paintable from it.
        auto report = maze_paint::LevelSolver::Check(a);
        solvable += report.solvable;
        // A field may fail the solver by trapping the ball, but not by having a tile that can't be
        // painted.
        bool allPaintable = report.solvable || report.problem.find("can't be painted") == std::string::npos;
        EXPECT_TRUE(allPaintable) << "seed " << seed << ": " << report.problem;
    }
    // Without this the test would pass even if no seed gave a playable field.
    EXPECT_GT(solvable, 0);
}

TEST(GridGeneratorTest, SameSeedSameField) {
    GridGenerator a, b;
    EXPECT_EQ(Generated(77, a), Generated(77, b));
    EXPECT_EQ(Generated(77, a), Generated(77, a)); // reused generator starts afresh
    EXPECT_NE(Generated(77, a), Generated(78, a));
}

// A corridor from x = 1 to x = 5 has its block nodes one cell past each end, at 0 and 6, on the
// same row. Making the edge registers it with both end nodes, and Destroy takes it out of both.
TEST(GridGeneratorTest, CorridorExtentAndBlockNodes) {
    TileDataArray a = TileDataArray::Walls(8, 3);
    GridGenerator::Field field(a);
    GridGenerator::Node start(a.At(1, 1), &field), end(a.At(5, 1), &field);
    GridGenerator::Edge edge(&start, &end, &field);
    EXPECT_TRUE(edge.IsHorizontal);
    EXPECT_EQ(edge.xMin, 1);
    EXPECT_EQ(edge.xMax, 5);
    EXPECT_EQ(edge.blockNode1.X(), 0);
    EXPECT_EQ(edge.blockNode2.X(), 6);
    EXPECT_EQ(edge.blockNode2.Y(), 1);
    EXPECT_EQ(start.myEdges.size(), 1u);
    edge.Destroy();
    EXPECT_TRUE(start.myEdges.empty() && end.myEdges.empty());
}

TEST(GridGeneratorTest, SmallFieldsGiveFewGems) {
    GridGenerator generator;
    // One corridor fits: two distinct ends, so two gems after the 100 picks.
    TileDataArray a = TileDataArray::Walls(5, 3);
    // The 5 x 3 field has just three inner cells, all in row 1, so the gem count needs only that
    // row.
    generator.Generate(3, 2, 3, 3, 50, a);
    int gems = 0;
    for (int x = 0; x < 5; ++x)
        gems += a.At(x, 1).SpawnWithGem;
    EXPECT_EQ(generator.AllNodes().size(), 2u);
    EXPECT_EQ(gems, 2);
    // No room at all: no floor, the failed picks are logged.
    engine::LogCapture log;
    // The only inner cell is (1, 1), too small for a corridor of at least 2, so it stays wall here
    // although larger fields have floor there.
    TileDataArray tiny = TileDataArray::Walls(3, 3);
    generator.Generate(3, 2, 3, 3, 50, tiny);
    EXPECT_FALSE(tiny.At(1, 1).IsFree);
    EXPECT_FALSE(log.Lines().empty());
}

TEST(GridGeneratorTest, ANodeOnACorridorWhateverTheDirection) {
    GridGenerator generator;
    Generated(3, generator);
    // front() on an empty list is undefined, so the test stops here if no corridor was made.
    ASSERT_FALSE(generator.AllEdges().empty());
    const auto* edge = generator.AllEdges().front();
    for (auto d : {helpers::EDirection::Up, helpers::EDirection::Left, helpers::EDirection::None}) {
        // An end node lies on the corridor and a block node lies just past it; the answer is the
        // same for each direction tried, None included.
        EXPECT_TRUE(edge->ContainsNodeByDirection(*edge->Node2, d));
        EXPECT_FALSE(edge->ContainsNodeByDirection(edge->blockNode1, d));
    }
}

} // namespace
