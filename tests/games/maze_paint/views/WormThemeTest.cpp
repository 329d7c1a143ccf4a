/*
 * Checks the worm theme's player view and tile waves in the first level. SetUp stores the theme
 * before the game starts, since the scene reads it then. The stretch and trigger tests call the
 * worm's move handlers directly with chosen tiles, so no real slide is needed, while the wave test
 * moves the player through its controller. A start has to be followed by its end before the next
 * start counts, and the worm's weight needs stepped time to reach its target.
 */
#include "games/maze_paint/MazeFixture.h"

#include "games/maze_paint/ball/CrelunePlayerController.h"
#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/ball/Player.h"
#include "games/maze_paint/field/Tile.h"
#include "games/maze_paint/views/TileWave.h"
#include "games/maze_paint/ball/WormPlayerView.h"

namespace {

using namespace maze_paint;

struct WormThemeTest : MazeFixture {
    void SetUp() override {
        engine::PlayerPrefs::SetString("StoredThemeId", "worm");
        StartGame(); // the ring of the first level
    }
    Tile* At(int x, int y) { return ObrintGrid::GetInstance()->TileAt(x, y); }
    WormPlayerView& Worm() { return *WormPlayerView::GetInstance(); }
    bool WaveShown(int x, int y) {
        // The argument includes inactive children; without it a hidden wave would not be found. A
        // tile with no wave at all also counts as not shown.
        auto* wave = At(x, y)->GetComponentInChildren<TileWave>(true);
        return wave && wave->gameObject()->activeSelf();
    }
};

TEST_F(WormThemeTest, TheWormStretchesBySlideLength) {
    ASSERT_TRUE(WormPlayerView::HasInstance());
    struct Case {
        int toX;
        float weight;
    };
    // The weight falls with the length of the slide from x = 1: one tile gives 75, two give 30,
    // four give 0. At rest it is 100, which each round returns to before the next begins.
    for (Case c : {Case{2, 75.0f}, Case{3, 30.0f}, Case{5, 0.0f}}) {
        Worm().HandleMoveStarted(At(1, 1), At(c.toX, 1));
        engine.StepSeconds(0.2f);
        EXPECT_NEAR(Worm().Weight(), c.weight, 0.01f) << c.toX;
        Worm().HandleMoveEnded(At(1, 1), At(c.toX, 1));
        engine.StepSeconds(0.4f);
        EXPECT_NEAR(Worm().Weight(), 100.0f, 0.01f);
    }
    Worm().HandleMoveStarted(At(1, 1), At(1, 1)); // the same tile
    EXPECT_FALSE(Worm().IsMoving());
    Worm().HandleMoveStarted(At(1, 1), At(2, 1));
    // This slide of four tiles would pull the weight to 0; reaching 75 shows that the first one
    // still holds.
    Worm().HandleMoveStarted(At(1, 1), At(5, 1)); // one already on
    engine.StepSeconds(0.2f);
    EXPECT_NEAR(Worm().Weight(), 75.0f, 0.01f);
    Worm().HandleMoveEnded(At(1, 1), At(2, 1));
    int ends = 0;
    // Added after the real end, so it can only count the spare one.
    Worm().handleMovementEndedEvent.AddListener([&](Tile*) { ++ends; });
    Worm().HandleMoveEnded(At(1, 1), At(2, 1)); // no move on
    EXPECT_EQ(ends, 0);
}

TEST_F(WormThemeTest, WavesShowUnderTheStopAndHideOnTheNextSlide) {
    auto* controller = Player::GetInstance()->GetComponent<CrelunePlayerController>();
    controller->MoveDirection(helpers::EDirection::Right);
    engine.StepSeconds(1.0f);
    Tile* stop = Player::GetInstance()->CurrentTile();
    ASSERT_EQ(stop, At(5, 1));
    EXPECT_TRUE(WaveShown(5, 1));
    EXPECT_FALSE(WaveShown(1, 1));
    EXPECT_TRUE(At(5, 1)->GetComponentInChildren<TileWave>(true)->SlowAnimated());
    controller->MoveDirection(helpers::EDirection::Up);
    // No frame is stepped, so the wave has to hide as the slide starts, not when it ends.
    EXPECT_FALSE(WaveShown(5, 1));
}

} // namespace

namespace {

TEST_F(WormThemeTest, TriggersEyesAndTurnsByDirection) {
    ASSERT_TRUE(Worm().snakeAnimator && Worm().EyesRenderer);
    Worm().HandleMoveStarted(At(1, 1), At(5, 1));
    engine.StepFrames(1);
    EXPECT_TRUE(Worm().snakeAnimator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    Worm().HandleMoveEnded(At(1, 1), At(5, 1));
    engine.StepFrames(1);
    EXPECT_TRUE(Worm().snakeAnimator->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
    // The eyes follow the body's blend weight.
    engine.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Worm().EyesRenderer->GetBlendShapeWeight(0), Worm().Weight());
    // None comes right after Left on purpose of the check: from 90 it must return to 0, which a
    // call that did nothing would not do.
    const std::pair<helpers::EDirection, float> turns[] = {{helpers::EDirection::Up, 180.0f},
                                                          {helpers::EDirection::Down, 0.0f},
                                                          {helpers::EDirection::Right, 270.0f},
                                                          {helpers::EDirection::Left, 90.0f},
                                                          {helpers::EDirection::None, 0.0f}};
    for (const auto& [direction, angle] : turns) {
        // The angle is read straight away, so the turn is set at once and not eased over frames.
        Worm().RotateToDirection(direction);
        EXPECT_NEAR(Worm().snakeTransform->localEulerAngles().y, angle, 1e-3f);
    }
}

} // namespace
