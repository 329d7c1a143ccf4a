// The continue by rewarded video through the hub's reward path.
#include "SnakeFixture.h"

#include "framework/support/simple_game/ContinueManager.h"

#include "hub/AdsAll.h"

#include "engine/services/AdNetwork.h"
#include "engine/ui/Button.h"

using GameFramework::SimpleGame::ContinueManager;

namespace {

struct Probe : engine::Behaviour {
    bool overInLateUpdate = false;
    void LateUpdate() override { overInLateUpdate = GameFramework::Game::Instance()->IsGameOver(); }
};

struct SnakeContinueTest : SnakeFixture {
    Quarnish::Block* killer = nullptr;

    // Plays until the last ball is consumed by `killer`.
    void Die(int blockValue = 10) {
        Game().GameStart();
        Wait(0.5f);
        killer = MakeBlock(blockValue, {3.0f, 60.0f, 0.0f});
        while (Snake().BallCount() > 0)
            Head()->Hit(killer);
        ASSERT_TRUE(Game().IsGameOver());
        ASSERT_TRUE(ContinueManager::Instance()->CountdownInProgress());
    }
    void WatchTheVideo() {
        engine::GameObject::Find("ContinueVideoButton")->GetComponent<engine::Button>()->onClick.Invoke();
        Frames(1);
        ASSERT_TRUE(engine::AdNetwork::Current().FinishShowing());
    }
    void CloseTheVideo() {
        ASSERT_TRUE(engine::AdNetwork::Current().CloseShowing());
        Frames(1);
    }
};

TEST_F(SnakeContinueTest, TheRewardRelaunchesTheChainWhereItDiedAtTheEndOfTheFrame) {
    Open();
    Die();
    const engine::Vector3 death = Snake().DeathPosition();
    Probe* probe = nullptr;
    {
        engine::BuildScope scope;
        probe = engine::GameObject::Create("probe")->AddComponent<Probe>();
    }
    WatchTheVideo();
    Frames(1);
    EXPECT_TRUE(probe->overInLateUpdate); // granted after the frame's late updates
    EXPECT_FALSE(Game().IsGameOver());
    EXPECT_EQ(CountLines("OnContinue"), 1);
    EXPECT_EQ(Snake().BallCount(), 5);
    ASSERT_NE(Head(), nullptr);
    EXPECT_NEAR((Head()->transform()->position() - death).magnitude(), 0.0f, 0.2f);
    EXPECT_TRUE(killer->PoolInstanceIsDestroyed()); // the block that killed it is gone
    Wait(1.0f);
    EXPECT_GT(Head()->transform()->position().y, death.y + 1.0f); // and the run goes on
}

TEST_F(SnakeContinueTest, ABlockDestroyedByTheLastHitIsNotConfusedWithANewOne) {
    Open();
    Snake().startBallCount = 1;
    Snake().LaunchSnake({0.0f, 0.0f, 0.0f});
    Game().GameStart();
    Wait(0.3f);
    Quarnish::Block* last = MakeBlock(1, {3.0f, 60.0f, 0.0f});
    Head()->Hit(last);
    last->Hit(); // the same hit breaks it
    ASSERT_TRUE(Game().IsGameOver());
    EXPECT_EQ(Snake().DeathBlock(), nullptr);
    Quarnish::Block* fresh = MakeBlock(4, {-3.0f, 62.0f, 0.0f}); // very likely the same pooled copy
    WatchTheVideo();
    Frames(2);
    EXPECT_EQ(CountLines("OnContinue"), 1);
    EXPECT_EQ(Snake().BallCount(), 1);
    EXPECT_FALSE(fresh->PoolInstanceIsDestroyed());
    EXPECT_EQ(fresh->Value(), 4);
}

TEST_F(SnakeContinueTest, ARewardWithNoContinueOnOfferChangesNothing) {
    Open();
    Game().GameStart();
    Wait(0.5f);
    hub::AdsAll::Instance->ReWardVideo(); // during the play
    Frames(2);
    EXPECT_FALSE(Game().IsGameOver());
    EXPECT_EQ(Snake().BallCount(), 5);

    Die();
    hub::AdsAll::Instance->ReWardVideo(); // a countdown runs, but no video was asked for
    Frames(2);
    EXPECT_TRUE(Game().IsGameOver());
    EXPECT_EQ(Snake().BallCount(), 0);
    EXPECT_EQ(CountLines("OnContinue"), 0);
    EXPECT_TRUE(ContinueManager::Instance()->CountdownInProgress());
    Wait(5.5f);
    EXPECT_FALSE(ContinueManager::Instance()->CountdownInProgress()); // ran out: the game over is confirmed
    EXPECT_EQ(Snake().BallCount(), 0);
}

} // namespace
