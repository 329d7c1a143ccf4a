/*
 * Puts a TweenAnimation component on an object, sets its fields, steps the engine in quarter
 * seconds and reads the animated value back. The fields are set after AddComponent and before the
 * first step, which is when an automatic start happens. The tests then use Play, Pause, Rewind and
 * Restart to check which start value each run uses and when that value is written.
 */
#include "engine/lib/TweenAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float TOL = 1e-4f;

class TweenAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("s", [] {});
        engine.LoadSceneNow("s");
    }
    // A linear move of 1 s from (0, 0, 0) to (0, 4, 0).
    TweenAnimation* MakeMove(bool autoPlay) {
        GameObject* object = GameObject::Create("Moved");
        auto* animation = object->AddComponent<TweenAnimation>();
        animation->animationType = TweenAnimationType::LocalMove;
        animation->endValue = Vector3(0, 4, 0);
        animation->duration = 1.0f;
        animation->ease = Ease::Linear;
        animation->autoPlay = autoPlay;
        return animation;
    }
    // One move lasts four quarters and covers 1 unit in each, so a count maps directly to a height
    // until the end at 4.
    void Quarters(int count) {
        for (int i = 0; i < count; ++i)
            engine.Step(0.25f);
    }
    float Y(TweenAnimation* animation) { return animation->transform()->localPosition().y; }
    Engine engine;
};

TEST_F(TweenAnimationTest, AutoplayRunsFromTheFirstFrameAndRaisesCompletion) {
    TweenAnimation* animation = MakeMove(true);
    int completed = 0;
    animation->onComplete.AddListener([&] { ++completed; });
    Quarters(1);
    EXPECT_NEAR(Y(animation), 1.0f, TOL);
    // This makes 1.25 s in all, past the end, so the single completion also shows that the event
    // is not raised again.
    Quarters(4);
    EXPECT_NEAR(Y(animation), 4.0f, TOL);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(TweenAnimationTest, WithoutAutoplayItWaitsForPlay) {
    TweenAnimation* animation = MakeMove(false);
    // A full duration passes without movement, so nothing starts by itself when autoPlay is false.
    Quarters(4);
    EXPECT_NEAR(Y(animation), 0.0f, TOL);
    EXPECT_TRUE(animation->IsAtStart());
    animation->Play();
    Quarters(2);
    EXPECT_NEAR(Y(animation), 2.0f, TOL);
}

TEST_F(TweenAnimationTest, RewindHoldsTheStartAndRestartPlaysAgainAfterTheEnd) {
    TweenAnimation* animation = MakeMove(true);
    Quarters(2);
    // Rewind writes the start position at once, before any step, and also stops the motion; the
    // four quarters that follow leave it at 0.
    animation->Rewind();
    EXPECT_NEAR(Y(animation), 0.0f, TOL);
    Quarters(4);
    EXPECT_NEAR(Y(animation), 0.0f, TOL) << "a rewound animation stays at its start";
    animation->Restart();
    Quarters(8);
    EXPECT_NEAR(Y(animation), 4.0f, TOL);
    // After the end (the tween is gone) a restart starts over from the start.
    animation->Restart();
    // Restart writes the start value immediately, even though the earlier run had already finished
    // at 4.
    EXPECT_NEAR(Y(animation), 0.0f, TOL);
    Quarters(1);
    EXPECT_NEAR(Y(animation), 1.0f, TOL);
}

TEST_F(TweenAnimationTest, PausePlayAndARelativeRunDoNotDrift) {
    TweenAnimation* animation = MakeMove(false);
    animation->isRelative = true;
    // With isRelative the end value is an offset, so from 1 the move goes to 1 + 4 = 5. One
    // quarter gives 2, and the pause holds it there.
    animation->transform()->SetLocalPosition(Vector3(0, 1, 0));
    animation->Restart();
    Quarters(1);
    animation->Pause();
    Quarters(4);
    EXPECT_NEAR(Y(animation), 2.0f, TOL);
    animation->Play();
    Quarters(4);
    EXPECT_NEAR(Y(animation), 5.0f, TOL);
    // The start of 1 is kept from the first run. Reading it again here, at 5, would send the
    // second run to 9.
    animation->Restart();
    Quarters(8);
    EXPECT_NEAR(Y(animation), 5.0f, TOL) << "each run goes from the first start";
}

TEST_F(TweenAnimationTest, FadeDrivesACanvasGroupOfAnotherObject) {
    GameObject* faded = GameObject::CreateWith<RectTransform>("Faded");
    auto* group = faded->AddComponent<CanvasGroup>();
    GameObject* holder = GameObject::Create("Holder");
    auto* animation = holder->AddComponent<TweenAnimation>();
    animation->animationType = TweenAnimationType::Fade;
    // The holder has no CanvasGroup; target directs the fade to the group on the other object.
    animation->target = faded;
    animation->endValue = Vector3(0, 0, 0);
    animation->duration = 0.5f;
    animation->ease = Ease::Linear;
    // autoPlay is not set here, and the fade still runs: it is on by default. A quarter second is
    // half of the 0.5 s duration, so alpha falls from 1 to 0.5.
    Quarters(1);
    EXPECT_NEAR(group->alpha(), 0.5f, TOL);
    animation->Rewind();
    EXPECT_NEAR(group->alpha(), 1.0f, TOL);
}

} // namespace
