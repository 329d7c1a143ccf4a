// The reward path from the stand-in network to a game's target: one dispatch
// per rewarded video, at the end of the frame of the report, only for the
// games that take rewards.
#include "HubFixture.h"

#include "hub/MainAll.h"
#include "hub/RewardTargets.h"

using engine::AdNetwork;

namespace {

struct Counter : engine::Behaviour {
    int rewards = 0;
    int seenInLateUpdate = -1;
    void LateUpdate() override { seenInLateUpdate = rewards; }
};

struct RewardPathTest : HubFixture {
    Counter* target = nullptr;

    void Target(int index) {
        {
            engine::BuildScope scope;
            target = engine::GameObject::Create("game")->AddComponent<Counter>();
        }
        engine::Ref<Counter> ref = target;
        hub::RewardTargets::Register(index, target, [ref] {
            if (ref)
                ++ref->rewards;
        });
        hub::MainAll::_indexGame = index;
    }
    void WatchVideo() {
        Policy().RequestVideo();
        Wait(2.0f); // the next video loads
        Policy().ShowVideo();
        engine.StepFrames(1);
        ASSERT_TRUE(AdNetwork::Current().FinishShowing());
        engine.StepFrames(1);
        ASSERT_TRUE(AdNetwork::Current().CloseShowing());
        engine.StepFrames(2);
    }
};

TEST_F(RewardPathTest, EachVideoOfARunGivesOneDispatch) {
    StartHub();
    Target(hub::MainAll::_PlayBootle);
    for (int video = 1; video <= 4; ++video) {
        WatchVideo(); // every request after the first leaves the subscriptions alone
        EXPECT_EQ(target->rewards, video);
    }
}

TEST_F(RewardPathTest, ARewardReportedAfterTheCloseStillReachesTheGame) {
    StartHub();
    Target(hub::MainAll::_PlaySnake);
    AdNetwork::Current().SetRewardOrder(engine::RewardOrder::AfterClose);
    WatchVideo();
    EXPECT_EQ(target->rewards, 1);
}

TEST_F(RewardPathTest, TheDispatchRunsAtTheEndOfTheFrameOfTheReport) {
    StartHub();
    Target(hub::MainAll::_PlayCreluneBall);
    Policy().ReWardVideo();
    EXPECT_EQ(target->rewards, 0); // not at once
    engine.StepFrames(1);
    EXPECT_EQ(target->seenInLateUpdate, 0); // not before the frame's end
    EXPECT_EQ(target->rewards, 1);
}

TEST_F(RewardPathTest, GamesWithoutARewardTargetGetNothing) {
    StartHub();
    for (int index : {0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 14}) {
        SCOPED_TRACE(index);
        Target(index);
        Policy().ReWardVideo();
        engine.StepFrames(1);
        EXPECT_EQ(target->rewards, 0);
    }
}

TEST_F(RewardPathTest, ARewardForAGameThatIsGoneReachesNothing) {
    StartHub();
    Target(hub::MainAll::_PlayCarPickUp);
    engine::Object::Destroy(target->gameObject());
    engine.StepFrames(1);
    EXPECT_FALSE(hub::RewardTargets::HasTarget(hub::MainAll::_PlayCarPickUp));
    Policy().ReWardVideo();
    engine.StepFrames(1); // nothing to call, nothing breaks
    EXPECT_FALSE(hub::RewardTargets::Grant(hub::MainAll::_PlayCarPickUp));
}

} // namespace
