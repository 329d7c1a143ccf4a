/*
 * Checks what happens when the set of listeners changes at awkward moments. A Subscription stops
 * its listener when it is reset or destroyed, even in the middle of a raise, and may outlive its
 * event. A ControlEvent keeps persistent listeners apart from those that RemoveAllListeners drops.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;

TEST(EventTest, ListenersChangedDuringARaise) {
    Event<int> event;
    std::vector<std::string> calls;
    std::optional<Subscription> second;
    Subscription late;
    Subscription first = event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.reset(); // removed during the raise: not called after
        if (!late.Active())
            late = event.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second.emplace(event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); }));
    event.Raise(1);
    event.Raise(2);
    // The late listener joins during the first raise and so hears just the 2. The second listener
    // is removed before its turn and hears neither value.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
}

TEST(EventTest, TokenUnsubscribesWhenDestroyedAndOutlivesTheEvent) {
    int hits = 0;
    Subscription outlives;
    {
        Event<> event;
        {
            Subscription s = event.Subscribe([&] { ++hits; });
            event.Raise();
        }
        event.Raise();
        outlives = event.Subscribe([&] { ++hits; });
    }
    outlives.Reset(); // the event is gone: nothing to do, nothing crashes
    EXPECT_EQ(hits, 1);
}

TEST(EventTest, ControlEventKeepsPersistentListenersOnRemoveAll) {
    ControlEvent<> onClick;
    int persistent = 0, runtime = 0;
    onClick.AddPersistentListener([&] { ++persistent; });
    onClick.AddListener([&] { ++runtime; });
    onClick.RemoveAllListeners();
    onClick.Invoke();
    EXPECT_EQ(persistent, 1);
    EXPECT_EQ(runtime, 0);
}
