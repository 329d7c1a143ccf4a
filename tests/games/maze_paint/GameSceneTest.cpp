/*
 * Loads the whole game scene with no stored level and checks that the tutorial grid is there and
 * that the ball already stands on a painted tile.
 */
#include "MazeFixture.h"

#include "games/maze_paint/ObrintGrid.h"
#include "games/maze_paint/Player.h"
#include "games/maze_paint/Tile.h"

namespace {

using namespace maze_paint;

TEST_F(MazeFixture, LevelOneStartsOnTheTutorialMap) {
    StartGame();
    for (const auto& line : log.Lines())
        std::cerr << line.text << "\n";
    ASSERT_TRUE(engine::GameObject::Find("Grid first-001"));
    ASSERT_TRUE(Player::HasInstance());
    ASSERT_TRUE(Player::GetInstance()->CurrentTile());
    EXPECT_TRUE(Player::GetInstance()->CurrentTile()->IsPainted);
}

} // namespace
