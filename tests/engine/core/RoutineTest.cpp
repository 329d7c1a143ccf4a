// Routines: each wait resumes in the frame and phase the frame order gives.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Host : Behaviour {};

// Pairs a frame with a phase, so one comparison checks both when and where a routine resumed.
struct Stamp {
    std::int64_t frame;
    FramePhase phase;
    bool operator==(const Stamp&) const = default;
};

Stamp Now() {
    return {Engine::Current().TimeData().frameCount, Engine::Current().Phase()};
}

// Starts every test in scene "a" with one frame already run, so bodies begin idle at frame 1. The
// scene callback fills host, which therefore is set only once the scene has loaded.
struct RoutineTest : ::testing::Test {
    Engine engine;
    Host* host = nullptr;
    void SetUp() override {
        engine.RegisterScene("a", [this] { host = GameObject::Create("host")->AddComponent<Host>(); });
        engine.RegisterScene("b", [] {});
        engine.LoadSceneNow("a");
        engine.StepFrames(1); // frame 1
    }
};

TEST_F(RoutineTest, EachWaitResumesWhereTheFrameOrderSays) {
    std::vector<Stamp> seen;
    // The lambda's captures live in the closure object, not in the coroutine frame. The closure
    // must therefore outlive every resume, which is why it is a named local that lasts past
    // StepFrames. The same holds for the other routine lambdas here.
    auto body = [&]() -> Routine {
        seen.push_back(Now());
        co_await NextFrame{};
        seen.push_back(Now());
        co_await WaitForEndOfFrame{};
        seen.push_back(Now());
        co_await WaitForFixedUpdate{};
        seen.push_back(Now());
        co_await WaitForSeconds{0.5f};
        seen.push_back(Now());
        co_await WaitForSecondsRealtime{0.1f};
        seen.push_back(Now());
        bool flag = false;
        // At 60 fps 0.05 s is 3 frames, and the condition is seen one later, hence the 4 below.
        // The reference to flag stays valid because the suspended coroutine keeps its locals.
        host->Invoke("raise", 0.05f, [&flag] { flag = true; });
        co_await WaitUntil{[&flag] { return flag; }};
        seen.push_back(Now());
    };
    host->StartRoutine(body());
    engine.StepFrames(80, 60.0f);
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen[0], (Stamp{1, FramePhase::Idle}));
    EXPECT_EQ(seen[1], (Stamp{2, FramePhase::Routines}));
    EXPECT_EQ(seen[2], (Stamp{2, FramePhase::EndOfFrame}));
    // The fixed phase of frame 2 had already passed at its end, so the wait runs over into frame
    // 3.
    EXPECT_EQ(seen[3], (Stamp{3, FramePhase::Fixed}));
    EXPECT_EQ(seen[4].phase, FramePhase::Routines);
    EXPECT_EQ(seen[4].frame, 3 + 30); // 0.5 s at 60 fps
    EXPECT_EQ(seen[5].frame, seen[4].frame + 6);
    // The delayed call runs after the routines of its frame, so the
    // condition is seen one frame later.
    EXPECT_EQ(seen[6].frame, seen[5].frame + 4);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealtime) {
    int scaled = 0, real = 0;
    auto a = [&]() -> Routine {
        co_await WaitForSeconds{0.1f};
        ++scaled;
    };
    auto b = [&]() -> Routine {
        co_await WaitForSecondsRealtime{0.1f};
        ++real;
    };
    Time::SetTimeScale(0.0f);
    host->StartRoutine(a());
    host->StartRoutine(b());
    engine.StepFrames(30);
    // Scaled time stands still at scale 0, so however many frames run, this wait cannot finish.
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndResumesTheCaller) {
    std::vector<std::string> order;
    auto inner = [&]() -> Routine {
        order.push_back("inner start");
        co_await NextFrame{};
        order.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        order.push_back("outer start");
        // Awaiting a routine runs it up to its own first wait, inside StartRoutine. When it ends,
        // the caller goes on in the same frame, so one step yields both end entries.
        co_await inner();
        order.push_back("outer end");
    };
    host->StartRoutine(outer());
    EXPECT_EQ(order, (std::vector<std::string>{"outer start", "inner start"}));
    engine.StepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndDestroyedOwnersNeverResume) {
    int ticks = 0;
    auto loop = [&]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    };
    host->StartRoutine(loop());
    engine.StepFrames(2);
    EXPECT_EQ(ticks, 2);
    host->gameObject()->SetActive(false);
    engine.StepFrames(2);
    host->gameObject()->SetActive(true);
    engine.StepFrames(2);
    EXPECT_EQ(ticks, 2); // not restarted by reactivation

    // A fresh loop is needed, since deactivation dropped the first one for good. It ticks once
    // more, from 2 to 3, before the deferred destroy takes effect.
    host->StartRoutine(loop());
    Destroy(host->gameObject());
    engine.StepFrames(3);
    EXPECT_EQ(ticks, 3); // the destroy is deferred to the end of the next frame

    // The loops never return by themselves, so a count of zero shows they were removed, not
    // finished.
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    host->gameObject()->SetActive(false);
    auto r = [&]() -> Routine { co_return; };
    EXPECT_FALSE(host->StartRoutine(r()));
}

TEST_F(RoutineTest, RoutineOnAKeptObjectSurvivesALoadAndResumesInTheNewScenesFirstFrame) {
    // Must come before the load: the host belongs to scene "a" and has to outlast it for the
    // routine to resume.
    DontDestroyOnLoad(host->gameObject());
    std::string sceneSeen;
    auto r = [&]() -> Routine {
        SceneManager::LoadScene("b");
        co_await NextFrame{};
        sceneSeen = SceneManager::GetActiveScene().name;
    };
    host->StartRoutine(r());
    engine.StepFrames(1);
    EXPECT_EQ(sceneSeen, "b");
}

TEST_F(RoutineTest, InvokeSurvivesDeactivationCancelInvokeStopsIt) {
    int calls = 0;
    host->Invoke("a", 0.1f, [&] { ++calls; });
    // Adding 10 instead of 1 makes the total tell which calls ran: 1 means only "a", 10 only "b",
    // 11 both.
    host->Invoke("b", 0.1f, [&] { calls += 10; });
    host->gameObject()->SetActive(false);
    host->CancelInvoke("b");
    EXPECT_TRUE(host->IsInvoking("a"));
    engine.StepFrames(10);
    EXPECT_EQ(calls, 1);
}

} // namespace
