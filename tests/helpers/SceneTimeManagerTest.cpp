/*
 * Steps the engine by known amounts and checks a manager that keeps a millisecond clock, eases the
 * engine's time scale back after a brake, pauses, and hands out timers. The timers follow the
 * manager's clock, so stepping frames moves them too. Time scale and fixed step are engine-wide
 * settings, so the tests also check that they return to normal.
 */
#include "HelpersFixture.h"

#include "helpers/SceneTimeManager.h"

#include "engine/core/Time.h"

namespace {

using engine::Time;
using helpers::SceneTimeManager;

struct SceneTimeManagerTest : HelpersFixture {
    engine::Ref<SceneTimeManager> manager;
    SceneTimeManagerTest() {
        buildFirst = [this] { manager = engine::GameObject::Create("Time")->AddComponent<SceneTimeManager>(); };
        LoadFirst();
    }
};

TEST_F(SceneTimeManagerTest, ClockStartsAtTenAndTruncatesFrames) {
    EXPECT_EQ(manager->CurrentTime(), 10);
    EXPECT_EQ(manager->GameTime(), 0.0f);
    engine.Step(0.0166f);
    // 10 + 16.6 ms with the fraction dropped is 26; GameTime keeps the fraction and has no
    // starting offset.
    EXPECT_EQ(manager->CurrentTime(), 26);
    EXPECT_FLOAT_EQ(manager->GameTime(), 0.0166f);
}

TEST_F(SceneTimeManagerTest, TimeBrakeEasesBackOverOneSecondOfRealTime) {
    engine.StepFrames(1);
    manager->OrderTimeBrake(0.2f, 1.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.2f * 0.02f);
    engine.StepSeconds(0.5f, 60.0f);
    // A straight ease from 0.2 to 1 stands at 0.2 + 0.8 * 0.5 = 0.6 halfway, the middle of the
    // accepted range.
    EXPECT_GT(Time::timeScale(), 0.5f);
    EXPECT_LT(Time::timeScale(), 0.7f);
    engine.StepSeconds(0.52f, 60.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(SceneTimeManagerTest, BrakeRunsOnRealTimeWhileSomeoneElseStopsTime) {
    engine.StepFrames(1);
    manager->OrderTimeBrake(0.2f, 1.0f);
    Time::SetTimeScale(0.0f); // another component stops time
    engine.StepFrames(1);
    EXPECT_GT(Time::timeScale(), 0.2f); // no 0/0: the brake moved on
    engine.StepSeconds(1.1f, 60.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(SceneTimeManagerTest, PauseFreezesClockAndBrake) {
    engine.StepFrames(1);
    manager->OrderTimeBrake(0.2f, 1.0f);
    manager->SetPause(true);
    EXPECT_TRUE(manager->IsPause());
    const int clock = manager->CurrentTime();
    // Twice the length of the brake: had it kept running, it would be over and the scale would
    // read 1 after the pause.
    engine.StepSeconds(2.0f, 60.0f);
    EXPECT_EQ(manager->CurrentTime(), clock);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    manager->SetPause(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f); // the brake's power, where it stood
}

TEST_F(SceneTimeManagerTest, DestroyRestoresTheEngineTimeSettings) {
    engine.StepFrames(1);
    // Ten seconds long, so the brake is still running at the destroy and can't have restored the
    // settings by finishing.
    manager->OrderTimeBrake(0.5f, 10.0f);
    engine::Destroy(manager->gameObject());
    engine.StepFrames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(SceneTimeManagerTest, ActivityTimerWindow) {
    helpers::ActivityTimer expired = manager->CreateActivityTimer(0.1f, false);
    EXPECT_FALSE(expired.IsActive());
    EXPECT_EQ(expired.GetProgressPercent(), 0.0f);
    expired.Restart();
    EXPECT_TRUE(expired.IsActive());
    engine.Step(0.05f); // 50 ms
    EXPECT_EQ(expired.GetProgressPercent(), 50.0f);
    EXPECT_EQ(expired.MiliSecondsOfLife(), 50);
    engine.Step(0.05f); // exactly the window length: inactive
    EXPECT_FALSE(expired.IsActive());
    EXPECT_EQ(expired.MiliSecondsOfLife(), 0);

    // A negative length means a window without an end.
    helpers::ActivityTimer forever = manager->CreateActivityTimer(-1.0f, true);
    engine.StepSeconds(5.0f, 30.0f);
    EXPECT_TRUE(forever.IsActive());

    helpers::ActivityTimer window = manager->CreateActivityTimer(1.0f, true);
    EXPECT_TRUE(window.IsActive());
    window.Deactivate();
    EXPECT_FALSE(window.IsActive());
}

TEST_F(SceneTimeManagerTest, FrequencyTimerPeriods) {
    helpers::FrequencyTimer timer = manager->CreateFrequencyTimer(0.005f); // clock 10, period 5 ms
    EXPECT_TRUE(timer.CheckEnoughTimeLeft());
    EXPECT_TRUE(timer.EnoughTimeLeft()); // 10 - 0 > 5
    // The successful call moved the mark from 0 to 10, and 10 - 10 is not more than 5.
    // CheckEnoughTimeLeft only looked and moved nothing.
    EXPECT_FALSE(timer.EnoughTimeLeft());
    engine.Step(0.005f); // exactly one period: not more than it
    EXPECT_FALSE(timer.EnoughTimeLeft());
    EXPECT_EQ(timer.GetFrequencyProgress(), 100.0f);
    engine.Step(0.001f);
    // 16 - 10 = 6, more than 5, so the mark moves to 16.
    EXPECT_TRUE(timer.EnoughTimeLeft());
    // Lets the next check pass although only 1 ms has gone by since the last success.
    timer.ForceTime();
    engine.Step(0.001f);
    EXPECT_TRUE(timer.EnoughTimeLeft());
}

} // namespace
