/*
 * Checks the push-style helpers: subjects, properties, groups of subscriptions and timers.
 * Subscribing returns a token, and the subscription lasts until that token is disposed or
 * destroyed, so the tests keep tokens in named variables. The timer test also needs a running
 * engine with a loaded scene, because its timers advance with the frames.
 */
#include "engine/core/Engine.h"
#include "engine/lib/CompositeDisposable.h"
#include "engine/lib/Observable.h"
#include "engine/lib/ReactiveProperty.h"
#include "engine/lib/Subject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

enum class BottleStatus { Idle, Flying, Landed };

TEST(ReactiveTest, SubjectPushesUntilDisposed) {
    Subject<BottleStatus> status;
    std::vector<BottleStatus> seen;
    Disposable token = status.Subscribe([&](const BottleStatus& s) { seen.push_back(s); });
    status.OnNext(BottleStatus::Flying);
    token.Dispose();
    token.Dispose(); // twice is harmless
    status.OnNext(BottleStatus::Landed);
    EXPECT_EQ(seen, std::vector<BottleStatus>{BottleStatus::Flying});
    // Disposing removes the observer from the subject instead of merely silencing it.
    EXPECT_EQ(status.ObserverCount(), 0u);
}

TEST(ReactiveTest, TokensEndWithTheirOwnerAndOutliveTheSubject) {
    auto subject = std::make_unique<Subject<int>>();
    int calls = 0;
    {
        // Leaving this block destroys the token, which ends the subscription: the push of 2 is not
        // counted.
        Disposable scoped = subject->Subscribe([&](const int&) { ++calls; });
        subject->OnNext(1);
    }
    subject->OnNext(2);
    EXPECT_EQ(calls, 1);
    Disposable late = subject->Subscribe([&](const int&) { ++calls; });
    // Here the subject goes first. The token must notice this and not touch the freed subject when
    // it is disposed.
    subject.reset();
    late.Dispose(); // the subject is gone: nothing to do, no crash
}

TEST(ReactiveTest, DisposingDuringAPushStopsThatObserver) {
    Subject<int> subject;
    std::vector<int> seen;
    // Declared before `first` because that observer's lambda refers to it and disposes it during a
    // push.
    Disposable second;
    Disposable first = subject.Subscribe([&](const int& v) {
        seen.push_back(v);
        second.Dispose();
    });
    second = subject.Subscribe([&](const int& v) { seen.push_back(100 + v); });
    subject.OnNext(1);
    subject.OnNext(2);
    // During the push of 1, the first observer disposes the second before its turn comes, so 101
    // must not appear even though the push had already begun.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(ReactiveTest, PropertyReplaysTheCurrentValueThenOnlyChanges) {
    ReactiveProperty<float> gravity(9.8f);
    std::vector<float> seen;
    // Subscribing delivers the current value at once, which is where the 9.8 in the result comes
    // from.
    Disposable token = gravity.Subscribe([&](const float& v) { seen.push_back(v); });
    gravity.SetValue(9.8f); // equal: nobody told
    gravity.SetValue(4.0f);
    gravity.SetValue(4.0f);
    EXPECT_EQ(seen, (std::vector<float>{9.8f, 4.0f}));
    EXPECT_EQ(gravity.Value(), 4.0f);
}

TEST(ReactiveTest, CompositeEndsEverythingAndRefusesLaterAdditions) {
    Subject<int> subject;
    int calls = 0;
    CompositeDisposable all;
    all.Add(subject.Subscribe([&](const int&) { ++calls; }));
    all.Add(subject.Subscribe([&](const int&) { ++calls; }));
    subject.OnNext(0);
    all.Dispose();
    // The group is already disposed, so it ends this subscription straight away. The count stays
    // at the 2 calls from the first push, and no observer is left behind.
    all.Add(subject.Subscribe([&](const int&) { ++calls; }));
    subject.OnNext(0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

TEST(ReactiveTest, TimerFiresOnceAfterScaledSecondsUnlessDisposed) {
    Engine engine;
    engine.RegisterScene("s", [] {});
    engine.LoadSceneNow("s");
    int fired = 0, cancelledFired = 0;
    Disposable timer = Observable::Timer(1.0f).Subscribe([&] { ++fired; });
    Disposable cancelled = Observable::Timer(1.0f).Subscribe([&] { ++cancelledFired; });
    // 49 frames at 50 per second make 0.98 s, just short of the timer's 1 s.
    engine.StepFrames(49, 50.0f);
    EXPECT_EQ(fired, 0);
    // Disposed one frame before it would fire, so the timer must not go off later.
    cancelled.Dispose();
    engine.StepFrames(1, 50.0f); // 50 frames of 0.02f add up a hair under 1 s: still due
    EXPECT_EQ(fired, 1);
    // Three more seconds show that the timer does not repeat.
    engine.StepSeconds(3.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelledFired, 0);

    // Scaled time: at time scale 0 the timer waits.
    int frozen = 0;
    Disposable wait = Observable::Timer(0.5f).Subscribe([&] { ++frozen; });
    engine.TimeData().timeScale = 0.0f;
    engine.StepSeconds(2.0f);
    EXPECT_EQ(frozen, 0);
    engine.TimeData().timeScale = 1.0f;
    // The 2 s stepped at scale 0 did not count, so the full 0.5 s is still needed.
    engine.StepSeconds(0.5f);
    EXPECT_EQ(frozen, 1);
}

} // namespace
