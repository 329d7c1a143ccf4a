/*
 * Runs tween sequences on an engine that is stepped by fixed amounts and compares target values,
 * callback logs and return counts with results worked out by hand. The fixture loads an empty
 * scene and then creates one card, which the tests move along x with linear tweens. StepFrames(n,
 * 4.0f) advances n frames of 0.25 s, so each child's progress is a simple fraction. The tests
 * cover how children are placed on the timeline, how loops replay them, and who may stop or adopt
 * a child.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/lib/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float TOL = 1e-4f;

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("s", [] {});
        engine.LoadSceneNow("s");
        card = GameObject::Create("card");
    }
    float X() const { return card->transform()->position().x; }
    // The linear ease keeps expected positions plain fractions: a move from 0 to 4 over 1 s stands
    // at 1 after 0.25 s.
    TweenHandle MoveX(float to, float duration) {
        return Tween::MoveX(card->transform(), to, duration).SetEase(Ease::Linear);
    }
    Engine engine;
    GameObject* card = nullptr;
};

TEST_F(SequenceTest, AppendedMovesChainFromWhereThePreviousEnded) {
    auto seq = Tween::Sequence();
    seq.Append(MoveX(2.0f, 1.0f)).Append(MoveX(-2.0f, 1.0f));
    card->transform()->SetPosition(Vector3(1, 0, 0)); // the first move starts from here
    // Samples are 0.5 s apart. The first move goes 1 to 2, giving 1.5 and 2; the second reads its
    // start only when its turn comes, so it goes 2 to -2 and gives 0 and -2.
    const std::vector<float> every50 = {1.5f, 2.0f, 0.0f, -2.0f};
    for (float expected : every50) {
        engine.StepFrames(2, 4.0f);
        EXPECT_NEAR(X(), expected, TOL);
    }
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, JoinInsertIntervalsAndCallbacksKeepTheirTimes) {
    std::vector<std::string> calls;
    // Quarter seconds are exact in binary, so the printed times can be compared as text.
    auto at = [&](const std::string& what) { calls.push_back(what + "@" + std::to_string(Time::time())); };
    GameObject* other = GameObject::Create("other");
    auto seq = Tween::Sequence();
    seq.Append(MoveX(1.0f, 0.5f).OnComplete([&] { at("move"); }))
        .Join(Tween::Scale(other->transform(), 2.0f, 0.25f).OnComplete([&] { at("join"); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { at("callback"); })
        .Insert(0.25f, Tween::LocalMoveY(other->transform(), 1.0f, 0.25f).OnComplete([&] { at("insert"); }))
        .InsertCallback(0.75f, [&] { at("inserted callback"); })
        .PrependInterval(0.25f);
    // PrependInterval moves everything already placed by 0.25 s. The joined scale ends at 0.25 +
    // 0.25 = 0.5, the move at 0.5 + 0.25 = 0.75, the inserted tween at 0.25 + 0.25 + 0.25 = 0.75,
    // and the appended callback comes at 1.0 + 0.25 = 1.25, which is also the end of the sequence.
    seq.OnComplete([&] { at("sequence"); });
    engine.StepFrames(8, 4.0f);
    const std::vector<std::string> expected = {
        "join@0.500000",     "move@0.750000",     "insert@0.750000", "inserted callback@1.000000",
        "callback@1.250000", "sequence@1.250000",
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(SequenceTest, RestartLoopsReplayTheChildrenEachTime) {
    int childCompletes = 0, steps = 0, completes = 0;
    auto seq = Tween::Sequence();
    seq.Append(Tween::ScaleX(card->transform(), 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++childCompletes; }))
        .AppendInterval(0.5f);
    // One loop lasts 1 s, half scaling and half interval, so four loops fill the 4 s that the
    // steps below add up to (1 + 4 + 11 quarters).
    seq.SetLoops(4, LoopType::Restart).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    engine.Step(0.25f);
    EXPECT_NEAR(card->transform()->localScale().x, 1.5f, TOL);
    engine.StepFrames(4, 4.0f); // into the second loop: the child starts over from its start value
    EXPECT_NEAR(card->transform()->localScale().x, 1.5f, TOL);
    engine.StepFrames(11, 4.0f);
    EXPECT_EQ(childCompletes, 4);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(completes, 1);
    // The trailing interval holds the child at its end value, so the last loop leaves 2 and not
    // the start value.
    EXPECT_NEAR(card->transform()->localScale().x, 2.0f, TOL);
}

TEST_F(SequenceTest, YoyoRunsTheTimelineBackwards) {
    auto seq = Tween::Sequence();
    seq.Append(MoveX(1.0f, 0.5f)).Append(MoveX(3.0f, 0.5f));
    seq.SetLoops(2, LoopType::Yoyo);
    // The first child covers 0.5 per sample and the second 1.0. On the way back the second child
    // is undone before the first, which mirrors the values down to 0.
    const std::vector<float> every25 = {0.5f, 1.0f, 2.0f, 3.0f, 2.0f, 1.0f, 0.5f, 0.0f};
    for (float expected : every25) {
        engine.Step(0.25f);
        EXPECT_NEAR(X(), expected, TOL);
    }
}

TEST_F(SequenceTest, KillingTheSequenceSilencesItsChildren) {
    int childCalls = 0;
    auto child = MoveX(5.0f, 1.0f).OnUpdate([&] { ++childCalls; }).OnComplete([&] { ++childCalls; });
    auto seq = Tween::Sequence();
    seq.Append(child);
    engine.Step(0.25f);
    EXPECT_EQ(childCalls, 1);
    {
        LogCapture log;
        child.Kill(); // a child is controlled through its sequence
        EXPECT_TRUE(log.Contains("inside a sequence"));
    }
    // The refused Kill leaves the child running; it becomes inactive only when the sequence is
    // killed.
    EXPECT_TRUE(child.IsActive());
    seq.Kill();
    // These 2 s would carry the child past its 1 s end, so a surviving child would add both update
    // and complete calls.
    engine.StepFrames(8, 4.0f);
    EXPECT_EQ(childCalls, 1);
    EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, AChildWhoseTargetDiesGoesInertAndTheRestPlaysOn) {
    GameObject* doomed = GameObject::Create("doomed");
    int doomedCalls = 0;
    bool done = false;
    auto seq = Tween::Sequence();
    seq.Append(Tween::MoveX(doomed->transform(), 5.0f, 0.5f).OnComplete([&] { ++doomedCalls; }))
        .Join(MoveX(4.0f, 1.0f));
    seq.OnComplete([&] { done = true; });
    engine.Step(0.25f);
    // The target goes halfway through its 0.5 s move. That child's OnComplete must stay silent,
    // while the joined move still sets the length and lets the sequence finish at 1 s.
    Destroy(doomed);
    engine.StepFrames(4, 4.0f);
    EXPECT_EQ(doomedCalls, 0);
    EXPECT_TRUE(done);
    EXPECT_NEAR(X(), 4.0f, TOL);
}

TEST_F(SequenceTest, KillByTargetReachesInsideSequences) {
    GameObject* other = GameObject::Create("other");
    auto seq = Tween::Sequence();
    seq.Append(MoveX(4.0f, 1.0f)).Join(Tween::MoveX(other->transform(), 4.0f, 1.0f).SetEase(Ease::Linear));
    engine.Step(0.25f);
    // The count is 1 because the match is the card's child, not the sequence around it. The card
    // stays at 1, while the other child goes on to 2 at 0.5 s.
    EXPECT_EQ(Tween::Kill(card), 1);
    engine.Step(0.25f);
    EXPECT_NEAR(X(), 1.0f, TOL);
    EXPECT_NEAR(other->transform()->position().x, 2.0f, TOL);
    EXPECT_TRUE(seq.IsPlaying());
}

TEST_F(SequenceTest, RefusesTweensThatRanOrBelongElsewhere) {
    LogCapture log;
    auto ran = MoveX(1.0f, 1.0f);
    engine.Step(0.25f);
    auto seq = Tween::Sequence();
    seq.Append(ran);
    EXPECT_TRUE(log.Contains("already run"));
    seq.Append(seq);
    EXPECT_TRUE(log.Contains("cannot contain itself"));
    auto outer = Tween::Sequence();
    auto inner = Tween::Sequence();
    outer.Append(inner);
    // The earlier refusal logged the same words, so the log is emptied to make the next check
    // prove the indirect cycle, outer holding inner holding outer.
    log.Clear();
    inner.Append(outer);
    EXPECT_TRUE(log.Contains("cannot contain itself"));
    EXPECT_TRUE(ran.IsPlaying()); // still a top-level tween
}

} // namespace
