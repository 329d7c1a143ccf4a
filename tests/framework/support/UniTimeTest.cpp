// The pause stack: named and stacked pauses, the time scale they hold, the
// pause events and the real-time delta while paused.
#include "SupportFixture.h"

#include "framework/support/time/UniTime.h"

#include "engine/core/Time.h"

using Pauses = UniTime::UniTime;
using engine::Time;

namespace {

// Drives the static pause calls and checks what they leave behind: the stack of names, the paused
// flag, the time scale and the onPause reports. Each test starts in an empty scene with the
// application-end flag cleared, because that flag is static and outlives a test. The listener is
// added before the test's first pause call, so reports holds the whole sequence in call order.
struct UniTimeTest : SupportFixture {
    std::vector<bool> reports;
    engine::Subscription listening;

    UniTimeTest() {
        Pauses::SetApplicationEnd(false);
        Build([] {});
        listening = Pauses::onPause.Subscribe([this](bool p) { reports.push_back(p); });
    }
    // Dereferences Instance() without a null check, so some pause call must have built the object
    // first.
    const std::vector<std::string>& Stack() const { return Pauses::Instance()->PauseNamesStack(); }
};

TEST_F(UniTimeTest, FirstCallBuildsTheObjectAndAPushWithoutStackingKeepsTheNameOnce) {
    EXPECT_EQ(Pauses::Instance(), nullptr);
    Pauses::Pause("A", true, false);
    ASSERT_NE(Pauses::Instance(), nullptr);
    EXPECT_EQ(Pauses::Instance()->gameObject()->name, "UniTime");
    Pauses::Pause("A", true, false);
    EXPECT_EQ(Stack(), std::vector<std::string>{"A"});
    // The second push leaves the stack as it was but is still reported, hence two entries for one
    // name.
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
    EXPECT_TRUE(Pauses::Paused());
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(UniTimeTest, StackedPushesNeedAsManyPops) {
    Pauses::Pause("A", true, true);
    Pauses::Pause("A", true, true);
    EXPECT_EQ(Stack().size(), 2u);
    Pauses::Pause("A", false, false);
    EXPECT_TRUE(Pauses::Paused());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Pauses::Pause("A", false, false);
    EXPECT_FALSE(Pauses::Paused());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // One report per call: the first pop leaves one "A" behind and so reports true again, and the
    // last pop reports false.
    EXPECT_EQ(reports, (std::vector<bool>{true, true, true, false}));
}

TEST_F(UniTimeTest, PoppingAnUnderNameKeepsThePauseOfTheTopName) {
    Pauses::Pause("A", true, false);
    Pauses::Pause("B", true, false);
    Pauses::Pause("A", false, false);
    EXPECT_EQ(Stack(), std::vector<std::string>{"B"});
    EXPECT_TRUE(Pauses::Paused());
    EXPECT_TRUE(Pauses::IsTheCurrentPauseName("B"));
    EXPECT_FALSE(Pauses::IsTheCurrentPauseName("A"));
    EXPECT_TRUE(Pauses::ContainsTheCurrentPauseName({"X", "B"}));
    EXPECT_FALSE(Pauses::ContainsTheCurrentPauseName({"A"}));
    reports.clear();
    Pauses::Pause("C", false, false); // not on the stack, others remain
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(Pauses::Paused());
}

TEST_F(UniTimeTest, PoppingOnAnEmptyStackOnlyClearsThePausedFlag) {
    Pauses::SetPaused(false);
    EXPECT_FALSE(Pauses::Paused());
    EXPECT_TRUE(reports.empty());
    // A scale other than 0 and 1 shows that a pop on an empty stack does not write the time scale
    // at all.
    Time::SetTimeScale(0.5f);
    Pauses::Pause(false, false);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    // Unpausing always goes back to 1, whatever the scale before the pause.
    Pauses::SetPaused(true);
    Pauses::SetPaused(false);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(UniTimeTest, WhilePausedTheDeltaRunsOnRealTimeClamped) {
    Pauses::SetPaused(true);
    engine.Step(0.05f);
    engine.Step(0.25f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    // The 0.25 s frame comes out as 0.1, while the engine's own delta is 0 because the scale is 0.
    EXPECT_FLOAT_EQ(Pauses::DeltaTime(), 0.1f);
    engine.Step(0.04f);
    EXPECT_NEAR(Pauses::DeltaTime(), 0.04f, 1e-5f);
    Pauses::SetPaused(false);
    engine.Step(0.02f);
    EXPECT_NEAR(Pauses::DeltaTime(), 0.02f, 1e-6f) << "the engine's delta when it runs";
}

TEST_F(UniTimeTest, ASceneChangeEndsItAndTheNextCallStartsAFreshStack) {
    Pauses::SetPaused(true);
    Build([] {});
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Pauses::Instance(), nullptr);
    // Paused() builds the new object here. Instance() was null just before, so Stack() must come
    // after this call.
    EXPECT_FALSE(Pauses::Paused());
    EXPECT_TRUE(Stack().empty());
}

TEST_F(UniTimeTest, ADuplicateLeavesWithTheWarningAndDoesNotUnpause) {
    Pauses::SetPaused(true);
    engine::GameObject::Create("Second")->AddComponent<Pauses>();
    EXPECT_EQ(CountLines("A singleton can only be instantiated once!"), 1);
    // The duplicate object is gone after this frame. Its end must not set the scale back to 1, as
    // the end of the real instance does on a scene change.
    engine.Step(0.02f);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Pauses::Paused());
}

TEST_F(UniTimeTest, AfterTheAppQuitsNothingIsBuilt) {
    Build([] {});
    engine.SendApplicationQuit(); // no instance yet: nothing hears it
    // The quit before this left no mark, so this call still builds an object, and that one hears
    // the second quit.
    Pauses::SetPaused(true);
    engine.Step(0.02f);
    engine.SendApplicationQuit();
    // The scene change removes the object that heard the quit, but the static flag stays, so the
    // next call builds nothing.
    Build([] {});
    Pauses::SetPaused(true);
    EXPECT_EQ(Pauses::Instance(), nullptr);
    EXPECT_FALSE(Pauses::Paused());
    EXPECT_EQ(Pauses::DeltaTime(), Time::deltaTime());
    Pauses::SetApplicationEnd(false);
}

} // namespace
