/*
 * Creates single tweens on plain floats, transforms, UI parts and materials, steps the engine by
 * known amounts and compares the values and callback counts with worked results. Most values are
 * linear and most steps are quarter seconds, so progress can be checked by hand. Besides values,
 * the tests settle when a tween reads its start, when callbacks come, and what ends a tween: its
 * handle, its id, its target or a scene change. Tweens live in the engine, so a test may drop the
 * handle and the tween still runs.
 */
#include "engine/lib/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float TOL = 1e-4f;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("s", [] {});
        engine.LoadSceneNow("s");
    }
    // A float tween 0 -> `to` over `duration`, linear unless changed.
    TweenHandle Value(float& v, float to, float duration) {
        // Both lambdas hold v by reference, so v must stay alive and in place while the engine
        // still steps the tween. A later SetEase replaces the linear one.
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, to, duration).SetEase(Ease::Linear);
    }
    Engine engine;
};

TEST_F(TweenTest, EachEaseMatchesWorkedValues) {
    // Holds the eased share of the way, not the value, at a quarter, half and three quarters of
    // the duration.
    struct Case {
        Ease ease;
        float at25, at50, at75;
    };
    // InQuad at a quarter is 0.25 * 0.25 = 0.0625, so the tween from 10 to 20 reads 10.625. Back
    // and elastic eases leave the range 0 to 1 on purpose: InBack's -0.064137 gives about 9.3586,
    // below the start.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.250000f, 0.500000f, 0.750000f},       {Ease::InSine, 0.076120f, 0.292893f, 0.617317f},
        {Ease::OutSine, 0.382683f, 0.707107f, 0.923880f},      {Ease::InOutSine, 0.146447f, 0.500000f, 0.853553f},
        {Ease::InQuad, 0.062500f, 0.250000f, 0.562500f},       {Ease::OutQuad, 0.437500f, 0.750000f, 0.937500f},
        {Ease::InOutQuad, 0.125000f, 0.500000f, 0.875000f},    {Ease::InCubic, 0.015625f, 0.125000f, 0.421875f},
        {Ease::OutCubic, 0.578125f, 0.875000f, 0.984375f},     {Ease::InOutCubic, 0.062500f, 0.500000f, 0.937500f},
        {Ease::InCirc, 0.031754f, 0.133975f, 0.338562f},       {Ease::OutCirc, 0.661438f, 0.866025f, 0.968246f},
        {Ease::InOutCirc, 0.066987f, 0.500000f, 0.933013f},    {Ease::InBack, -0.064137f, -0.087698f, 0.182590f},
        {Ease::OutBack, 0.817410f, 1.087697f, 1.064137f},      {Ease::InOutBack, -0.099682f, 0.500000f, 1.099682f},
        {Ease::InElastic, -0.005524f, -0.015625f, 0.088388f},  {Ease::OutElastic, 0.911612f, 1.015625f, 1.005524f},
        {Ease::InOutElastic, 0.011969f, 0.500000f, 0.988031f}, {Ease::InBounce, 0.027344f, 0.234375f, 0.527344f},
        {Ease::OutBounce, 0.472656f, 0.765625f, 0.972656f},    {Ease::InOutBounce, 0.117188f, 0.500000f, 0.882812f},
    };
    // Each ease drives a tween from 10 to 20 over 2 s, sampled every half second.
    std::vector<float> values(cases.size(), 10.0f);
    // The vector already has its full size, because the tweens keep references to its elements and
    // growing it could move them.
    for (std::size_t i = 0; i < cases.size(); ++i)
        Value(values[i], 20.0f, 2.0f).SetEase(cases[i].ease);
    // A step of zero time lets the tweens begin without progress, so the values must still equal
    // the start exactly.
    engine.Step(0.0f);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(values[i], 10.0f) << Easing::Name(cases[i].ease);
    for (int step = 1; step <= 4; ++step) {
        // Two frames of 0.25 s are a quarter of the 2 s duration, which matches the columns of the
        // table.
        engine.StepFrames(2, 4.0f);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            const float expected = step == 4 ? 1.0f : step == 1 ? c.at25 : step == 2 ? c.at50 : c.at75;
            // The tolerance is wider than TOL because the table is rounded to six places and then
            // multiplied by 10.
            EXPECT_NEAR(values[i], 10.0f + 10.0f * expected, 1e-3f) << Easing::Name(c.ease) << " step " << step;
        }
    }
    // Compared exactly: the final write must be the end value itself, with no rounding left from
    // the ease.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(values[i], 20.0f) << Easing::Name(cases[i].ease);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndSequencesAreLinear) {
    float plain = 0.0f, inSequence = 0.0f;
    Tween::To([&] { return plain; }, [&](float v) { plain = v; }, 1.0f, 1.0f);
    auto seq = Tween::Sequence();
    seq.Append(Value(inSequence, 1.0f, 1.0f));
    engine.Step(0.25f);
    // OutQuad gives 1 - 0.75 * 0.75 = 0.4375 at a quarter. The child in the sequence has its own
    // linear ease and reads 0.25, so the sequence puts no curve of its own on top.
    EXPECT_NEAR(plain, 0.4375f, TOL);
    EXPECT_NEAR(inSequence, 0.25f, TOL);
}

TEST_F(TweenTest, DelayHoldsTheStartValueAndOnStartWaitsForIt) {
    float v = 2.0f;
    int starts = 0;
    // The tween is made while v is 2, but that value is not kept; the start is read when the delay
    // is over.
    Value(v, 4.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
    v = 3.0f; // moved during the delay: the tween starts from here
    engine.Step(0.25f);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(v, 3.0f);
    engine.StepFrames(2, 4.0f); // 0.25 s past the delay
    EXPECT_EQ(starts, 1);
    // From 3 to 4, a quarter of the way is 3.25. A start taken at creation would have given 2.5.
    EXPECT_NEAR(v, 3.25f, TOL);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        std::vector<float> every25; // value after each quarter second, two loops of 1 s, 0 -> 4
    };
    // The fourth sample falls on the loop boundary. Restart already shows the next loop's start,
    // 0, while its very last sample keeps the end value 4. Incremental begins the second loop at 4
    // and adds another 4.
    const std::vector<Case> cases = {
        {LoopType::Restart, {1, 2, 3, 0, 1, 2, 3, 4}},
        {LoopType::Yoyo, {1, 2, 3, 4, 3, 2, 1, 0}},
        {LoopType::Incremental, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        float v = 0.0f;
        int steps = 0, completes = 0;
        auto h =
            Value(v, 4.0f, 1.0f).SetLoops(2, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        for (std::size_t i = 0; i < c.every25.size(); ++i) {
            engine.Step(0.25f);
            EXPECT_NEAR(v, c.every25[i], TOL) << static_cast<int>(c.type) << " at " << i;
        }
        // The last loop counts as a step too, so two loops give two step callbacks and one
        // completion.
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsRunOnAndIgnoreComplete) {
    float v = 0.0f;
    int steps = 0, completes = 0;
    auto h = Value(v, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completes;
    });
    // Forty frames of 0.25 s hold twenty loops of 0.5 s.
    engine.StepSeconds(10.0f, 4.0f);
    EXPECT_EQ(steps, 20);
    // An endless tween has no end to jump to, so Complete changes nothing and the tween stays
    // active.
    h.Complete();
    engine.Step(0.25f);
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_EQ(completes, 0);
    // After twenty loops, an even number, the yoyo runs forwards again; a quarter second is half a
    // loop, hence 0.5.
    EXPECT_NEAR(v, 0.5f, TOL);
}

TEST_F(TweenTest, ZeroLengthCompletesOnTheNextUpdate) {
    float v = 0.0f;
    int completes = 0;
    auto h = Value(v, 5.0f, 0.0f).OnComplete([&] { ++completes; });
    // Creation alone must not complete the tween, or an OnComplete attached afterwards would come
    // too late.
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(h.IsActive());
    // An update without elapsed time is enough to finish a tween of zero length.
    engine.Step(0.0f);
    EXPECT_EQ(v, 5.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());

    // Used as a timer: a zero-length tween with a delay completes when the
    // delay is over, at 60 frames a second too.
    float w = 0.0f;
    int frames = 0;
    bool done = false;
    Value(w, 1.0f, 0.0f).SetDelay(1.25f).OnComplete([&] { done = true; });
    // The limit on frames ends the loop if the tween never completes; the test then fails on the
    // count.
    while (!done && frames < 200) {
        engine.Step(1.0f / 60.0f);
        ++frames;
    }
    // 1.25 s at 60 frames a second is 75 frames, so the summed frame times must not push
    // completion to frame 76.
    EXPECT_EQ(frames, 75);
}

TEST_F(TweenTest, KillAndCompleteRules) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*act)(TweenHandle&);
        float value;
        int completes;
    };
    // One step of 0.25 s brings v to 1. Kill leaves it there without a completion; Kill(true) and
    // Complete move it to 4 and report once.
    const std::vector<Case> cases = {
        {"Kill", [](TweenHandle& h) { h.Kill(); }, 1.0f, 0},
        {"Kill(true)", [](TweenHandle& h) { h.Kill(true); }, 4.0f, 1},
        {"Complete", [](TweenHandle& h) { h.Complete(); }, 4.0f, 1},
    };
    for (const Case& c : cases) {
        float v = 0.0f;
        int completes = 0;
        auto h = Value(v, 4.0f, 1.0f).OnComplete([&] { ++completes; });
        engine.Step(0.25f);
        c.act(h);
        // Checked before the next step: each of the three calls ends the tween at once.
        EXPECT_FALSE(h.IsActive()) << c.name;
        engine.StepFrames(8, 4.0f);
        EXPECT_NEAR(v, c.value, TOL) << c.name;
        EXPECT_EQ(completes, c.completes) << c.name;
        // A dead handle takes every call quietly.
        h.Kill(true);
        h.Complete();
        h.Restart();
        // Settings on a dead handle are dropped. The new OnComplete must not run, and Restart
        // above must not have brought the tween back.
        h.SetEase(Ease::InBack).SetLoops(3).OnComplete([&] { ++completes; });
        engine.Step(0.25f);
        EXPECT_EQ(completes, c.completes) << c.name;
        EXPECT_EQ(h.Elapsed(), 0.0f);
    }
    // A handle that never referred to a tween accepts the same calls.
    TweenHandle empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsPlaying());
}

TEST_F(TweenTest, PausePlayRestartAndElapsed) {
    float v = 0.0f;
    auto h = Value(v, 4.0f, 1.0f);
    engine.Step(0.25f);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    // The pause lasts a full second, as long as the whole tween, and v still stays at 1.
    engine.StepFrames(4, 4.0f);
    EXPECT_NEAR(v, 1.0f, TOL);
    h.Play();
    engine.Step(0.25f);
    EXPECT_NEAR(v, 2.0f, TOL);
    // Elapsed counts the two steps that were played and leaves out the paused second.
    EXPECT_NEAR(h.Elapsed(), 0.5f, TOL);
    h.Restart();
    // Restart writes the start value at once, without waiting for a step.
    EXPECT_EQ(v, 0.0f);
    engine.Step(0.25f);
    EXPECT_NEAR(v, 1.0f, TOL);
}

TEST_F(TweenTest, IdsKillPauseAndPlay) {
    float a1 = 0, a2 = 0, b = 0;
    Value(a1, 4.0f, 1.0f).SetId("a");
    Value(a2, 4.0f, 1.0f).SetId("a");
    Value(b, 4.0f, 1.0f).SetId("b");
    // Calls by id return how many tweens they reached, here both that share the id.
    EXPECT_EQ(Tween::Pause("a"), 2);
    engine.Step(0.25f);
    EXPECT_EQ(a1, 0.0f);
    EXPECT_NEAR(b, 1.0f, TOL);
    EXPECT_EQ(Tween::Play("a"), 2);
    engine.Step(0.25f);
    EXPECT_NEAR(a2, 1.0f, TOL);
    EXPECT_EQ(Tween::Kill("a"), 2);
    // Killed tweens are no longer found, so the same call now gives 0.
    EXPECT_EQ(Tween::Kill("a"), 0);
    engine.Step(0.25f);
    // The first tween had one played step before the kill and keeps its 1, while b has had three
    // steps and stands at 3.
    EXPECT_NEAR(a1, 1.0f, TOL);
    EXPECT_NEAR(b, 3.0f, TOL);
    // Kill with true finishes the tween first, so b jumps from 3 to its end, 4.
    EXPECT_EQ(Tween::Kill("b", true), 1);
    EXPECT_EQ(b, 4.0f);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, KillByTargetTakesTheObjectsTweensOnly) {
    GameObject* card = GameObject::Create("card");
    GameObject* other = GameObject::Create("other");
    Tween::MoveX(card->transform(), 5.0f, 1.0f);
    Tween::Scale(card->transform(), 2.0f, 1.0f);
    Tween::MoveX(other->transform(), 5.0f, 1.0f);
    EXPECT_EQ(Tween::Kill(card), 2); // the object finds its transform's tweens
    engine.StepFrames(2, 4.0f);
    // The tweens were killed before any step, so the card has not moved at all and exact equality
    // holds.
    EXPECT_EQ(card->transform()->position().x, 0.0f);
    EXPECT_GT(other->transform()->position().x, 0.0f);
    // The same search works with the transform itself, and only the one tween on the other object
    // is left to find.
    EXPECT_EQ(Tween::Kill(other->transform()), 1);
}

TEST_F(TweenTest, DestroyedTargetDiesQuietly) {
    GameObject* box = GameObject::Create("box");
    GameObject* wheel = GameObject::Create("wheel", box->transform());
    int updates = 0, completes = 0;
    auto h = Tween::Move(box->transform(), Vector3(1, 2, 3), 1.0f)
                 .SetLoops(-1, LoopType::Yoyo)
                 .OnUpdate([&] { ++updates; })
                 .OnComplete([&] { ++completes; });
    auto child = Tween::LocalRotate(wheel->transform(), Vector3(0, 0, 360), 1.0f).OnUpdate([&] { ++updates; });
    auto paused = Tween::Scale(box->transform(), 2.0f, 1.0f);
    paused.Pause();
    engine.Step(0.25f);
    // One update each from the move and the child's rotation; the paused scale adds none.
    EXPECT_EQ(updates, 2);
    Destroy(box); // the child goes with it, paused tweens too
    engine.StepFrames(8, 4.0f);
    // The move loops without end, so silence over these 2 s can only come from its target being
    // gone. An ended target is not a completion, so OnComplete stays silent too.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completes, 0);
    for (TweenHandle* handle : {&h, &child, &paused})
        EXPECT_FALSE(handle->IsActive());
    h.Kill(true); // the target is freed: must not touch it
}

TEST_F(TweenTest, SceneLoadEndsTweensOfItsObjectsAndKeptObjectsTweenOn) {
    engine.RegisterScene("next", [] {});
    GameObject* prop = GameObject::Create("prop");
    GameObject* hud = GameObject::Create("hud");
    DontDestroyOnLoad(hud);
    // Both tweens loop without end, so neither can stop by itself and only the scene change can
    // tell them apart.
    auto propBob = Tween::LocalMoveY(prop->transform(), 0.3f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    auto hudBob = Tween::LocalMoveY(hud->transform(), 10.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    engine.Step(0.25f);
    engine.LoadScene("next");
    // Three frames give the requested load time to happen.
    engine.StepFrames(3, 4.0f);
    EXPECT_FALSE(propBob.IsActive());
    EXPECT_TRUE(hudBob.IsPlaying());
    // The count shows that the scene object's tween was removed and not merely paused.
    EXPECT_EQ(Tween::ActiveCount(), 1);
}

TEST_F(TweenTest, UnscaledTimeRunsWhileTimeStandsStill) {
    float scaled = 0, unscaled = 0;
    Value(scaled, 1.0f, 1.0f);
    // SetUpdate(true) puts this tween on unscaled time, so it ignores the time scale set below.
    Value(unscaled, 1.0f, 1.0f).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    engine.Step(0.25f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.25f, TOL);
    Time::SetTimeScale(2.0f);
    engine.Step(0.25f);
    // The scaled tween got 0 and then 0.25 * 2 = 0.5. The unscaled one got 0.25 twice, so both
    // meet at 0.5.
    EXPECT_NEAR(scaled, 0.5f, TOL);
    EXPECT_NEAR(unscaled, 0.5f, TOL);
}

TEST_F(TweenTest, RelativeAndFrom) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition(Vector3(2, 0, 0));
    // The end is taken as an offset from the start: (2, 0, 0) + (1, 1, 0) = (3, 1, 0), with (2.5,
    // 0.5, 0) halfway.
    Tween::Move(a->transform(), Vector3(1, 1, 0), 1.0f).SetRelative().SetEase(Ease::Linear);

    GameObject* b = GameObject::Create("b");
    // From turns the tween round: 5 becomes the start and the present value, 0, the end.
    Tween::LocalMoveX(b->transform(), 5.0f, 1.0f).SetEase(Ease::Linear).From();
    EXPECT_EQ(b->transform()->localPosition().x, 5.0f); // jumps at once

    engine.StepFrames(2, 4.0f);
    EXPECT_TRUE(a->transform()->position() == Vector3(2.5f, 0.5f, 0));
    EXPECT_NEAR(b->transform()->localPosition().x, 2.5f, TOL);
    engine.StepFrames(2, 4.0f);
    EXPECT_TRUE(a->transform()->position() == Vector3(3, 1, 0));
    EXPECT_EQ(b->transform()->localPosition().x, 0.0f);
}

TEST_F(TweenTest, RotationBeyond360TurnsTheWholeWay) {
    GameObject* wheel = GameObject::Create("wheel");
    Tween::Rotate(wheel->transform(), Vector3(0, 0, 720), 1.0f).SetEase(Ease::Linear);
    // Sum the signed turn between samples: two full turns, forwards.
    float turned = 0.0f;
    Vector3 up = wheel->transform()->up();
    // A signed angle cannot tell a turn of more than 180 degrees from a shorter one the other way,
    // so the samples must be close together: 720 degrees in 16 steps is 45 each.
    for (int i = 0; i < 16; ++i) {
        engine.Step(1.0f / 16.0f);
        const Vector3 now = wheel->transform()->up();
        const float step = Vector2::SignedAngle(Vector2(up.x, up.y), Vector2(now.x, now.y));
        EXPECT_NEAR(step, 45.0f, 0.01f) << i;
        turned += step;
        up = now;
    }
    // A tween that took the shortest way would have a sum of 0, because 720 degrees ends in the
    // same pose as it began.
    EXPECT_NEAR(turned, 720.0f, 0.1f);

    GameObject* door = GameObject::Create("door");
    Tween::LocalRotate(door->transform(), Vector3(90, 0, 0), 0.5f);
    engine.StepFrames(2, 4.0f);
    // Compared as rotations, because different Euler angles can describe the same one.
    EXPECT_NEAR(Quaternion::Angle(door->transform()->localRotation(), Quaternion::Euler(90, 0, 0)), 0.0f, 0.05f);
}

TEST_F(TweenTest, NewerTweenOnTheSameValueWritesLast) {
    GameObject* card = GameObject::Create("card");
    Tween::MoveX(card->transform(), 10.0f, 1.0f).SetEase(Ease::Linear);
    Tween::MoveX(card->transform(), -10.0f, 1.0f).SetEase(Ease::Linear);
    // After two steps the older tween has written 5, but the newer one overwrites it with 2.5 -
    // 12.5 * 0.5 = -3.75.
    engine.StepFrames(2, 4.0f);
    // Both step every frame; the newer one steps second, reading its start
    // (2.5) after the older one's first step, and its value is what stays.
    EXPECT_NEAR(card->transform()->position().x, 2.5f - 12.5f * 0.5f, TOL);
}

TEST_F(TweenTest, CallbackOrder) {
    float v = 0.0f;
    std::vector<std::string> calls;
    Value(v, 1.0f, 0.5f)
        .SetLoops(2)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnStepComplete([&] { calls.push_back("step"); })
        .OnComplete([&] { calls.push_back("complete"); });
    // Each loop of 0.5 s takes two of these frames.
    engine.StepFrames(4, 4.0f);
    // The frame that ends a loop reports its update before the step, and the last frame adds the
    // completion after both. OnStart comes once, not once per loop.
    const std::vector<std::string> expected = {"start",  "update", "update", "step",
                                               "update", "update", "step",   "complete"};
    EXPECT_EQ(calls, expected);
}

TEST_F(TweenTest, CallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    LogCapture log;
    float v = 0.0f;
    int completes = 0;
    // The exception comes on every update, yet the engine catches it and the tween still reaches
    // its completion.
    Value(v, 1.0f, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete([&] { ++completes; });
    engine.StepFrames(2, 4.0f);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, TargetTweensWriteTheirValues) {
    GameObject* panel = GameObject::CreateWith<RectTransform>("panel");
    auto* rect = static_cast<RectTransform*>(panel->transform());
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* image = panel->AddComponent<Image>();
    GameObject* prop = GameObject::Create("prop");
    auto* sprite = prop->AddComponent<SpriteRenderer>();
    auto* label = prop->AddComponent<TextMesh>();
    auto burner = Material::Create();
    // Black has no red, so the tween to red raises the red channel from 0 to 1 and gives the case
    // below something to measure.
    burner->SetColor(Color::black());

    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({100, 100});
    const float d = 1.0f;
    // Pairs a tween with a reader for the one number it should change, so that all kinds of target
    // go through the same checks.
    struct Case {
        const char* name;
        TweenHandle handle;
        std::function<float()> read; // the value, which must go 0 -> 1 (or the matching end)
        float end;
    };
    std::vector<Case> cases;
    cases.push_back({"AnchorPosX", Tween::AnchorPosX(rect, -160, d), [&] { return rect->anchoredPosition().x; }, -160});
    // Shares the anchored position with the case above: each tween must write only its own axis,
    // or one would undo the other.
    cases.push_back({"AnchorPos", Tween::AnchorPosY(rect, -66, d), [&] { return rect->anchoredPosition().y; }, -66});
    cases.push_back({"SizeDelta", Tween::SizeDelta(rect, {300, 100}, d), [&] { return rect->sizeDelta().x; }, 300});
    cases.push_back({"Fade group", Tween::Fade(group, 0.5f, d), [&] { return group->alpha(); }, 0.5f});
    cases.push_back({"Fade image", Tween::Fade(image, 0.0f, d), [&] { return image->color().a; }, 0.0f});
    // Green is read because it must fall to 0 on the way to red.
    cases.push_back({"Color sprite", Tween::ColorTo(sprite, Color::red(), d), [&] { return sprite->color.g; }, 0});
    cases.push_back({"Fade text", Tween::Fade(label, 0.25f, d), [&] { return label->color.a; }, 0.25f});
    cases.push_back({"Color material", Tween::ColorTo(burner, Color::red(), d), [&] { return burner->color().r; }, 1});
    cases.push_back(
        {"ScaleY", Tween::ScaleY(prop->transform(), 3, d), [&] { return prop->transform()->localScale().y; }, 3});
    for (Case& c : cases)
        c.handle.SetEase(Ease::Linear);
    // The starts are read before the first step, while the new tweens have not written anything
    // yet.
    std::vector<float> starts;
    for (Case& c : cases)
        starts.push_back(c.read());
    engine.StepFrames(2, 4.0f);
    // A linear tween is at the mean of start and end after half its second: AnchorPosX goes from 0
    // to -160 and reads -80.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(cases[i].read(), (starts[i] + cases[i].end) * 0.5f, 1e-3f) << cases[i].name;
    engine.StepFrames(2, 4.0f);
    for (const Case& c : cases)
        EXPECT_NEAR(c.read(), c.end, 1e-5f) << c.name;
    EXPECT_EQ(rect->anchoredPosition().y, -66.0f);
}

TEST_F(TweenTest, AMaterialTweenDiesWithTheMaterial) {
    auto material = Material::Create();
    int updates = 0;
    auto h = Tween::ColorTo(material, Color::red(), 1.0f).OnUpdate([&] { ++updates; });
    engine.Step(0.25f);
    // Gives up the test's reference. The tween must not hold the material alive itself, so it ends
    // without another update.
    material.reset();
    engine.Step(0.25f);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, ShakeStaysOnItsAxisAndEndsWhereItBegan) {
    // A fixed seed makes the random shake the same on every run.
    Random::InitState(7);
    GameObject* machine = GameObject::Create("machine");
    machine->transform()->SetLocalPosition(Vector3(1, 2, 3));
    Tween::ShakePosition(machine->transform(), 0.5f, Vector3(0.1f, 0, 0), 10, 90.0f, true);
    float widest = 0.0f;
    // Thirty frames at 60 a second cover exactly the 0.5 s of the shake, so the position after the
    // loop is the final one.
    for (int i = 0; i < 30; ++i) {
        engine.Step(1.0f / 60.0f);
        const Vector3 p = machine->transform()->localPosition();
        EXPECT_EQ(p.y, 2.0f);
        EXPECT_EQ(p.z, 3.0f);
        // The offset may not exceed the strength given for x. The strengths for y and z are 0, so
        // those two must not change at all.
        EXPECT_LE(std::abs(p.x - 1.0f), 0.1f + TOL);
        widest = std::max(widest, std::abs(p.x - 1.0f));
    }
    // Guards against a shake that does nothing, which would pass every other check here.
    EXPECT_GT(widest, 0.02f);
    EXPECT_TRUE(machine->transform()->localPosition() == Vector3(1, 2, 3));
}

} // namespace
