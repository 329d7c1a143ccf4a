/*
 * Drives the ball over small fields built from text and checks where it starts, how a slide is
 * timed, which tiles it paints and which swipes set it off. Moves are asked for directly or
 * through the swipe handlers, and the engine is then stepped so that the slide can run.
 */
#include "games/maze_paint/FieldFixture.h"

namespace {

using namespace maze_paint;
using helpers::EDirection;

TEST_F(FieldFixture, TheBallStartsOnTheFirstFloorTileFreeOfGems) {
    TileDataArray a = Rows({"0110", "0110", "0000"});
    a.At(1, 1).SpawnWithGem = true;
    Build(a);
    Ball();
    // The gem rules out (1, 1), and (1, 2) is taken ahead of (2, 1).
    EXPECT_EQ(Current(), &At(1, 2));
    EXPECT_TRUE(At(1, 2).IsPainted && At(1, 2).IsFirstTile);
    EXPECT_EQ(Painted(), 1);
}

TEST_F(FieldFixture, SlideTimingAndEventOrder) {
    Build(Rows({"1111110"}));
    auto& ball = Ball();
    std::vector<std::string> order;
    float startedAt = engine::Time::time(), collisionAt = -1.0f, endedAt = -1.0f;
    auto s1 = ball.collisionEvent.Subscribe([&] {
        order.push_back("collision");
        collisionAt = engine::Time::time();
    });
    auto s2 = ball.onPlayerMovementEndedEvent.Subscribe([&](Tile*, Tile*) {
        order.push_back("ended");
        endedAt = engine::Time::time();
    });
    auto s3 = ball.onPlayerMovementStartedEvent.Subscribe([&](Tile* s, Tile* e, EDirection d) {
        EXPECT_EQ(s, &At(0, 0));
        EXPECT_EQ(e, &At(5, 0));
        EXPECT_EQ(d, EDirection::Right);
    });
    startedAt = engine::Time::time();
    ball.MoveDirection(EDirection::Right);
    EXPECT_TRUE(ball.IsMoving());
    ball.MoveDirection(EDirection::Left); // ignored while sliding
    // Steps of 5 ms keep the measured times within the tolerance. The cap of 40 steps, 0.2 s,
    // makes a slide that never ends fail the next assertion instead of hanging the test.
    for (int i = 0; i < 40 && endedAt < 0; ++i)
        engine.StepSeconds(0.005f, 200.0f);
    ASSERT_EQ(order, (std::vector<std::string>{"collision", "ended"}));
    // 5 cells of 0.99 at 25 units a second: 0.198 s, the collision 0.165 s in.
    EXPECT_NEAR(collisionAt - startedAt, 0.165f, 0.011f);
    EXPECT_NEAR(endedAt - startedAt, 0.198f, 0.011f);
    EXPECT_EQ(Current(), &At(5, 0));
    EXPECT_EQ(Painted(), 6);
}

TEST_F(FieldFixture, ABlockedRequestOnlyMarksTheFirstMove) {
    Build(Rows({"110"}));
    auto& ball = Ball();
    int first = 0, started = 0;
    ball.movementStartedEvent.AddListener([&] { ++first; });
    auto s = ball.onPlayerMovementStartedEvent.Subscribe([&](Tile*, Tile*, EDirection) { ++started; });
    // Both requests run off the field from (0, 0). The first still raises the first-move event,
    // the second doesn't raise it again.
    ball.MoveDirection(EDirection::Up);
    ball.MoveDirection(EDirection::Left);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(ball.IsMoving());
}

TEST_F(FieldFixture, ASlidePaintsEveryTileWhenAStepSkipsCells) {
    Build(Rows({"111111111111111111110"}));
    auto& ball = Ball();
    // A physics step of 0.1 s: the ball crosses 2.5 cells between two paint runs.
    engine::Time::SetFixedDeltaTime(0.1f);
    ball.MoveDirection(EDirection::Right);
    // Nineteen cells of 0.99 at 25 units a second take about 0.75 s, so the slide is over within
    // this second.
    engine.StepSeconds(1.0f, 10.0f);
    EXPECT_EQ(Current(), &At(19, 0));
    EXPECT_EQ(Painted(), 20);
}

TEST_F(FieldFixture, SwipeThresholds) {
    Build(Rows({"1111", "1001", "1111"}));
    auto& ball = Ball();
    // The lift judges the last length reported by the drag. The limit lies between 0.9 and 1.2 at
    // the lift, and between 1.2 and 1.6 during the drag.
    ball.SwipeRecognizer_OnSwipeInchesContinue({0.9f, 0.0f}, EDirection::Right);
    ball._swipeRecognizer_OnSwipeEnded(EDirection::Right);
    EXPECT_FALSE(ball.IsMoving()); // 0.9 at the lift: no slide
    ball.SwipeRecognizer_OnSwipeInchesContinue({1.2f, 0.0f}, EDirection::Right);
    EXPECT_FALSE(ball.IsMoving()); // 1.2 while dragging: not yet
    ball._swipeRecognizer_OnSwipeEnded(EDirection::Right);
    EXPECT_TRUE(ball.IsMoving()); // ... but at the lift
    EXPECT_EQ(ball.swipeMagnitude, 0.0f);
    // Three cells take about 0.12 s. The slide has to be over, since a request made during it
    // would be ignored.
    engine.StepSeconds(0.5f);
    ball.SwipeRecognizer_OnSwipeInchesContinue({0.0f, 1.6f}, EDirection::Up);
    EXPECT_TRUE(ball.IsMoving()); // 1.6 slides at once
    EXPECT_EQ(ball.MovementDirection(), EDirection::Up);
}

} // namespace
