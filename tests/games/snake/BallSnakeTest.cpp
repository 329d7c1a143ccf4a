// The chain in the snake scene: the tail laid out along the head's path, the
// head consumed by hits, ball items growing the tail.
#include "SnakeFixture.h"

#include "games/snake/BallItem.h"
#include "games/snake/BallItemFactory.h"
#include "games/snake/BallMovementManager.h"

using Quarnish::Ball;

namespace {

struct BallSnakeTest : SnakeFixture {
    engine::Vector3 At(std::size_t k) { return Snake().balls[k]->transform()->position(); }
};

TEST_F(BallSnakeTest, TailDetachesOneSpacingAtATimeThenFollowsAtExactSpacing) {
    Open(false);
    ASSERT_EQ(Snake().BallCount(), 5);
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(At(k).y, 0.0f) << k; // all at the launch point
    Game().GameStart();
    // Ball 1 leaves the launch point once the head is 0.75 up, ball 2 at 1.5.
    while (At(0).y < 1.2f)
        Frames(1);
    EXPECT_GT(At(1).y, 0.0f);
    EXPECT_FLOAT_EQ(At(2).y, 0.0f);
    while (At(0).y < 1.6f)
        Frames(1);
    EXPECT_GT(At(2).y, 0.0f);
    Wait(1.0f);
    for (std::size_t k = 1; k < 5; ++k) {
        EXPECT_NEAR(At(k).y, At(0).y - 0.75f * static_cast<float>(k), 1e-3f) << k;
        EXPECT_FLOAT_EQ(At(k).x, 0.0f);
    }
    // The trail keeps only what the chain needs: about four spacings.
    EXPECT_LE(Snake().points.size(), 33u);
}

TEST_F(BallSnakeTest, AOneBallChainKeepsOnlyTheHeadsPoint) {
    Open(false);
    Snake().startBallCount = 1;
    Snake().LaunchSnake({1.0f, 0.0f, 0.0f});
    Game().GameStart();
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        ASSERT_EQ(Snake().points.size(), 1u);
    }
    EXPECT_GT(Snake().points[0].y, 0.0f);
}

TEST_F(BallSnakeTest, TheFifthHitEndsThePlayWhereTheLastHeadWas) {
    Open(false);
    Game().GameStart();
    Wait(1.0f);
    Quarnish::Block* block = MakeBlock(10, {0.0f, 80.0f, 0.0f});
    EXPECT_FALSE(Snake().Hit(Snake().balls[2].get(), block)); // only the head is consumed
    engine::Vector3 last;
    for (int hit = 1; hit <= 5; ++hit) {
        SCOPED_TRACE(hit);
        Ball* head = Head();
        ASSERT_NE(head, nullptr);
        last = head->movementController->Position_Physical();
        const engine::Vector3 next = hit < 5 ? At(1) : engine::Vector3();
        head->Hit(block);
        EXPECT_EQ(Snake().BallCount(), 5 - hit);
        if (hit < 5) {
            // The trail now starts at the old head's x, level with the new head.
            EXPECT_FLOAT_EQ(Snake().points[0].x, last.x);
            EXPECT_FLOAT_EQ(Snake().points[0].y, next.y);
            EXPECT_FALSE(Game().IsGameOver());
        }
        Frames(2);
    }
    EXPECT_TRUE(Game().IsGameOver());
    EXPECT_EQ(Snake().DeathBlock(), block);
    EXPECT_FLOAT_EQ(Snake().DeathPosition().y, last.y);
    EXPECT_EQ(Head(), nullptr); // back in its pool: the camera and the speed rule stop
    EXPECT_EQ(Score(), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BestScore"), 5);
}

TEST_F(BallSnakeTest, ABallItemAddsBallsAtTheEndOfTheTrail) {
    Open(false);
    Snake().startBallCount = 2;
    Snake().LaunchSnake({0.0f, 0.0f, 0.0f});
    Game().GameStart();
    Wait(0.6f);
    Quarnish::BallItem* item = Quarnish::BallItemFactory::Instance()->CreateBallItem();
    item->SetValue(3);
    item->transform()->SetPosition(At(0) + engine::Vector3(0.0f, 1.2f, 0.0f));
    for (int i = 0; i < 60 && Snake().BallCount() == 2; ++i)
        Frames(1);
    ASSERT_EQ(Snake().BallCount(), 5);
    EXPECT_TRUE(item->PoolInstanceIsDestroyed());
    const engine::Vector3 end = Snake().points.back();
    for (std::size_t k = 2; k < 5; ++k)
        EXPECT_NEAR((At(k) - end).magnitude(), 0.0f, 1e-4f) << k;
}

TEST_F(BallSnakeTest, TwoBlocksTouchedInOneStepCostOneBall) {
    Open(false);
    Game().GameStart();
    Wait(0.5f);
    const float y = At(0).y + 1.6f;
    Quarnish::Block* left = MakeBlock(6, {-0.975f, y, 0.0f});
    Quarnish::Block* right = MakeBlock(6, {0.975f, y, 0.0f});
    for (int i = 0; i < 100 && Score() == 0; ++i)
        Frames(1);
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(Snake().BallCount(), 4);
    EXPECT_EQ(left->Value() + right->Value(), 11);
}

TEST_F(BallSnakeTest, ASideContactNeverHitsAndTheHitPacingSpacesHits) {
    Open(false);
    Game().GameStart();
    Wait(0.5f);
    // Beside the head's path: the head slides along, nothing is lost.
    MakeBlock(3, {1.25f, At(0).y + 1.5f, 0.0f});
    Wait(1.0f);
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(Snake().BallCount(), 5);

    // Right above: hits one by one, spaced by the pacing, until it breaks.
    auto* movement = Quarnish::BallMovementManager::Instance();
    movement->delayBetweenHitByHitCountCurve = engine::AnimationCurve::Constant(0.0f, 10.0f, 0.3f);
    Quarnish::Block* block = MakeBlock(3, {0.0f, At(0).y + 1.5f, 0.0f});
    for (int i = 0; i < 100 && Score() == 0; ++i)
        Frames(1);
    ASSERT_EQ(Score(), 1);
    EXPECT_EQ(block->Value(), 2);
    EXPECT_FALSE(movement->CanHit());
    Wait(0.26f);
    EXPECT_EQ(Score(), 1); // still within the 0.3 s
    Wait(0.5f);
    EXPECT_GE(Score(), 2);
    EXPECT_GE(movement->CurrentBlockHitCount(), 2);
}

} // namespace
