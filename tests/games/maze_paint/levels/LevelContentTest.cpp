// Every shipped map plays: read without refusal, at most 100 x 100, and as
// played (first and pinned maps as drawn, loop maps under all four
// transforms) the solver finds every floor tile paintable from the start.
#include "games/maze_paint/levels/FieldTransform.h"
#include "games/maze_paint/levels/GridTMXReader.h"
#include "games/maze_paint/levels/LevelSolver.h"

#include "engine/core/Log.h"
#include "engine/services/Resources.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace maze_paint;

TEST(LevelContentTest, EveryShippedMapIsReadAndSolvable) {
    auto assets = engine::Resources::LoadAll("maze_paint/levels");
    std::set<std::string> names;
    int maps = 0;
    for (const auto& asset : assets) {
        names.insert(asset->name());
        if (asset->text().empty())
            continue; // a generated level's place
        ++maps;
        std::string reason;
        std::optional<TileDataArray> map = GridTMXReader::Read(asset->text(), reason);
        ASSERT_TRUE(map) << asset->name() << ": " << reason;
        EXPECT_LE(map->Width(), 100);
        EXPECT_LE(map->Height(), 100);
        bool loop = asset->name().rfind("loop-", 0) == 0;
        LevelSolver::Report report = LevelSolver::CheckAsPlayed(*map, loop);
        EXPECT_TRUE(report.solvable) << asset->name() << ": " << report.problem;
    }
    EXPECT_EQ(maps, 46);
    for (int n = 1; n <= 20; ++n)
        EXPECT_TRUE(names.count(engine::Str("first-", n < 10 ? "00" : "0", n))) << n;
    for (int n = 1; n <= 30; ++n)
        EXPECT_TRUE(names.count(engine::Str("loop-", n < 10 ? "00" : "0", n))) << n;
    EXPECT_TRUE(names.count("pinned-025"));
}

TEST(LevelContentTest, TheTutorialTakesAtMostFourSlides) {
    auto asset = engine::Resources::Load("maze_paint/levels/first-001");
    ASSERT_TRUE(asset);
    std::string reason;
    auto map = GridTMXReader::Read(asset->text(), reason);
    ASSERT_TRUE(map) << reason;
    int slides = LevelSolver::FewestSlides(FieldTransform::Apply(*map, EFieldRotation::_360), 4);
    EXPECT_GE(slides, 1);
    EXPECT_LE(slides, 4);
}

TEST(LevelSolverTest, FindsTrapsAndUnpaintableTiles) {
    auto field = [](std::vector<std::string> rows) {
        TileDataArray a = TileDataArray::Walls(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (int k = 0; k < a.Height(); ++k)
            for (int x = 0; x < a.Width(); ++x)
                a.At(x, a.Height() - 1 - k).IsFree = rows[k][x] == '1';
        return a;
    };
    EXPECT_TRUE(LevelSolver::Check(field({"00000", "01110", "01010", "01110", "00000"})).solvable);
    // A pocket off a corridor's middle: the slide passes it, so it can't be painted.
    auto pocket = LevelSolver::Check(field({"000000", "011110", "001000", "000000"}));
    EXPECT_FALSE(pocket.solvable);
    EXPECT_NE(pocket.problem.find("can't be painted"), std::string::npos);
    // Once the ball leaves the start row for the column, it never stops in that row again.
    auto trap = LevelSolver::Check(field({"00000", "00010", "01110", "00010", "00000"}));
    EXPECT_FALSE(trap.solvable);
    EXPECT_NE(trap.problem.find("cuts the ball off"), std::string::npos);
    EXPECT_EQ(LevelSolver::FewestSlides(field({"00000", "01110", "01010", "01110", "00000"}), 4), 4);
}

} // namespace
