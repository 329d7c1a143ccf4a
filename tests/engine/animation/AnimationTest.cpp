// The legacy clip player: wrap modes, one clip at a time, and the calls the
// games make on it (Play, Stop, Rewind and Sample).
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A 1 s clip moving x from 0 to 10, with an event at its end.
std::shared_ptr<AnimationClip> Slide(const std::string& name, WrapMode mode) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->wrapMode = mode;
    // The empty path means the object that carries the player, so tests can read x from its own
    // transform.
    clip->SetCurve("", "localPosition.x", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f));
    AnimationEvent end;
    // The event sits exactly on the clip's length, so its count shows whether playback reached the
    // end.
    end.time = 1.0f;
    end.functionName = "End";
    clip->AddEvent(end);
    return clip;
}

struct EndCounter : Behaviour, AnimationEventReceiver {
    int ends = 0;
    // The counter is raised only when the name matches, and since the increment comes first the
    // result is nonzero, which reports the event as handled.
    bool OnAnimationEvent(const AnimationEvent& e) override { return e.functionName == "End" && ++ends; }
};

struct AnimationTest : ::testing::Test {
    Engine engine;
    GameObject* object = nullptr;
    Animation* animation = nullptr;
    EndCounter* counter = nullptr;

    // The builder runs inside LoadSceneNow and fills the pointers above, so X() and the members
    // may be used only after Build. Clip and flag are captured by value because the engine keeps
    // the builder.
    void Build(std::shared_ptr<AnimationClip> defaultClip, bool playAutomatically) {
        engine.RegisterScene("s", [=, this] {
            object = GameObject::Create("Title");
            counter = object->AddComponent<EndCounter>();
            animation = object->AddComponent<Animation>();
            animation->clip = defaultClip;
            animation->playAutomatically = playAutomatically;
        });
        engine.LoadSceneNow("s");
    }
    float X() const { return object->transform()->localPosition().x; }
};

struct WrapCase {
    WrapMode mode;
    float seconds;
    float x;
    bool playing;
    int ends;
};

TEST_F(AnimationTest, WrapModesAtTheEndOfTheClip) {
    // With x = 10 per second, 1.25 s is 0.25 s into a second loop, giving 2.5, or 0.25 s back from
    // the end in ping-pong, giving 7.5. ClampForever runs well past the end, yet its event still
    // fires once and it still counts as playing.
    const WrapCase cases[] = {
        {WrapMode::Once, 1.25f, 10.0f, false, 1}, // end pose kept, stopped, rewound
        {WrapMode::Loop, 1.25f, 2.5f, true, 1},
        {WrapMode::PingPong, 1.25f, 7.5f, true, 1},
        {WrapMode::ClampForever, 2.5f, 10.0f, true, 1},
    };
    for (const auto& c : cases) {
        // Objects from earlier cases stay in the engine and are stepped too, so each case gets its
        // own counter and player.
        GameObject* o = GameObject::Create("o");
        auto* ends = o->AddComponent<EndCounter>();
        auto* a = o->AddComponent<Animation>();
        a->clip = Slide("slide", c.mode);
        ASSERT_TRUE(a->Play());
        // For 1.25 s this makes five steps, with t from 0 to 1. The small margin keeps rounding
        // from adding a sixth.
        for (float t = 0.0f; t < c.seconds - 1e-4f; t += 0.25f)
            engine.Step(0.25f);
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_NEAR(o->transform()->localPosition().x, c.x, 1e-4f);
        EXPECT_EQ(a->isPlaying(), c.playing);
        EXPECT_EQ(ends->ends, c.ends);
        // The finished clip's time is back at 0 although x still shows the end pose of 10:
        // rewinding does not pose the object again.
        if (!c.playing) {
            EXPECT_EQ(a->GetState("slide")->time, 0.0f);
        }
    }
}

TEST_F(AnimationTest, PlayAutomaticallyAndPlayingAnotherClipStopsTheFirst) {
    Build(Slide("intro", WrapMode::Once), true);
    animation->AddClip(Slide("outro", WrapMode::Once), "outro");
    EXPECT_TRUE(animation->IsPlaying("intro"));
    // The second argument is a frame rate: two frames at 4 per second make 0.5 s, half way along
    // the slide.
    engine.StepFrames(2, 4.0f);
    EXPECT_NEAR(X(), 5.0f, 1e-4f);

    // Going on from 0.5 s, the next quarter second gives 7.5; a restart would give 2.5.
    EXPECT_TRUE(animation->Play("intro")); // already playing: goes on
    engine.Step(0.25f);
    EXPECT_NEAR(X(), 7.5f, 1e-4f);

    EXPECT_TRUE(animation->Play("outro"));
    EXPECT_FALSE(animation->IsPlaying("intro"));
    EXPECT_EQ(animation->GetState("intro")->time, 0.0f);
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_EQ(animation->GetClipCount(), 2);
}

TEST_F(AnimationTest, RewindSampleAndStop) {
    Build(Slide("title", WrapMode::Once), false);
    EXPECT_FALSE(animation->isPlaying());
    animation->Play();
    engine.StepFrames(2, 4.0f);
    ASSERT_NEAR(X(), 5.0f, 1e-4f);

    // Rewind to the start and hold there: the title's "show".
    animation->Rewind();
    // Sample applies the rewound time at once, so x is back at 0 without a frame in between.
    animation->Sample();
    EXPECT_NEAR(X(), 0.0f, 1e-4f);
    engine.Step(0.25f);
    EXPECT_NEAR(X(), 2.5f, 1e-4f) << "still playing after a rewind";

    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
    engine.Step(0.25f);
    EXPECT_NEAR(X(), 2.5f, 1e-4f) << "a stopped clip leaves the pose";
    // The state's time can be set by hand after Stop: 0.75 s along the slide is x = 7.5.
    animation->GetState("title")->time = 0.75f;
    animation->Sample(); // nothing plays: samples the default clip
    EXPECT_NEAR(X(), 7.5f, 1e-4f);
    // Playback reached 0.5 s, was rewound, and then reached 0.25 s, so the event at 1 s was never
    // passed.
    EXPECT_EQ(counter->ends, 0);
}

} // namespace
